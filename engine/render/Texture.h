#pragma once

#include <cstdint>
#include <utility>

#include "engine/render/TextureFactory.h"

namespace engine {

// A GPU texture owned by whoever made it through a factory; it goes back to the factory when
// this handle is dropped. The factory must outlive it.
class Texture {
public:
    Texture() = default;
    Texture(TextureFactory& factory, std::uint32_t id, int width, int height)
        : m_Factory(&factory), m_Id(id), m_Width(width), m_Height(height) {}
    ~Texture() { Reset(); }
    Texture(Texture&& other) noexcept { *this = std::move(other); }
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint32_t Id() const { return m_Id; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    explicit operator bool() const { return m_Id != 0; }
    void Reset();

private:
    TextureFactory* m_Factory = nullptr;
    std::uint32_t m_Id = 0;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace engine
