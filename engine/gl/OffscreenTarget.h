#pragma once

#include <cstdint>

#include "engine/render/Picture.h"

namespace engine {

// A framebuffer of colour and depth in GPU memory, for drawing pictures nobody sees on a screen.
// Needs a current GL context for its whole life.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Valid() const { return m_Valid; }
    void Bind() const;
    // What was drawn, rows from the top.
    Picture Read() const;

private:
    int m_Width;
    int m_Height;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_Color = 0;
    std::uint32_t m_Depth = 0;
    bool m_Valid = false;
};

}  // namespace engine
