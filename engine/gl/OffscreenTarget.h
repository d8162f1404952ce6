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
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void Bind() const;
    // What was drawn, rows from the top.
    Picture Read() const;
    // Copies the picture, or the part of it from the top left corner (x, y) of width x height
    // pixels, to the window's own framebuffer of the same size, and binds that.
    void CopyToWindow() const { CopyToWindow(0, 0, m_Width, m_Height); }
    void CopyToWindow(int x, int y, int width, int height) const;

private:
    int m_Width;
    int m_Height;
    std::uint32_t m_Framebuffer = 0;
    std::uint32_t m_Color = 0;
    std::uint32_t m_Depth = 0;
    bool m_Valid = false;
};

}  // namespace engine
