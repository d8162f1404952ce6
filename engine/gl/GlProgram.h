#pragma once

#include <cstdint>

namespace engine {

// A linked vertex and fragment shader pair. A source that does not compile logs the driver's
// message and leaves the program invalid (drawing with it draws nothing).
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return m_Program != 0; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    std::uint32_t m_Program = 0;
};

}  // namespace engine
