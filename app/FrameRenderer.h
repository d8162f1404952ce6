#pragma once

#include <array>
#include <optional>

#include "engine/gl/GlRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDrawList.h"
#include "engine/sdl/SdlImageSource.h"

namespace armory {

// The frame as the player sees it: the cameras' world, then the UI, drawn by the GL renderer
// with sprites and texts from SDL. Needs a current GL context.
class FrameRenderer {
public:
    FrameRenderer();
    // Into the bound framebuffer: window pixels for the layout, output pixels of the framebuffer.
    void Draw(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // For the window: a frame with a 3D view is drawn whole; a UI alone is drawn again only
    // where it changed since the picture the window's back buffer holds. False when nothing
    // changed, so there is nothing new to show.
    bool DrawIfChanged(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // The next DrawIfChanged draws everything (the window was uncovered, for example).
    void Invalidate() { m_Shown.reset(); }
    int DrawCalls() const { return m_Renderer.DrawCalls(); }

private:
    // Back buffers up to this many frames old are brought up to date from the damage history.
    static constexpr std::size_t kWindowBuffers = 3;

    // The UI the window shows, with the size it was drawn for.
    struct ShownFrame {
        int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
        engine::DrawList ui;
        // What the last frames redrew, newest first, in window pixels; none for a whole frame.
        std::array<std::optional<engine::ScreenRect>, kWindowBuffers - 1> recentDamage;
    };

    // What to draw again for this frame's damage over a back buffer of that age; nothing for
    // all of it.
    std::optional<engine::ScreenRect> Redrawn(const engine::ScreenRect& damage, int bufferAge);

    engine::GlRenderer m_Renderer;
    engine::SdlImageSource m_Images{m_Renderer};  // its textures go before the renderer
    engine::WorldDrawList m_World;
    engine::DrawList m_Ui;
    std::optional<ShownFrame> m_Shown;
};

}  // namespace armory
