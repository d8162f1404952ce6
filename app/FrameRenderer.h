#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/gl/GlRenderer.h"
#include "engine/gl/OffscreenTarget.h"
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
    // For the window: a frame with a 3D view is drawn whole; a UI alone is drawn only where it
    // changed, over a picture kept off-screen, then copied to the window. False when nothing
    // changed, so there is nothing new to show.
    bool DrawIfChanged(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // The next DrawIfChanged draws everything (the window was uncovered, for example).
    void Invalidate() { m_Kept.reset(); }
    int DrawCalls() const { return m_Renderer.DrawCalls(); }

private:
    // The window's buffers take turns, so the one drawn into shows the picture of this many
    // frames ago (two when double-buffered, three at most with triple buffering).
    static constexpr std::size_t kWindowBuffers = 3;

    // The UI picture the window shows, with the list it was drawn from.
    struct KeptFrame {
        int windowWidth = 0, windowHeight = 0;
        std::unique_ptr<engine::OffscreenTarget> picture;
        engine::DrawList ui;
        // What the last frames redrew, newest first, in window pixels; none for a whole frame.
        std::array<std::optional<engine::ScreenRect>, kWindowBuffers - 1> recentDamage;
    };

    // Copies to the window what changed since the picture its back buffer holds was drawn.
    void CopyToWindow(const engine::ScreenRect& damage, int outputWidth, int outputHeight);

    engine::GlRenderer m_Renderer;
    engine::SdlImageSource m_Images{m_Renderer};  // its textures go before the renderer
    engine::WorldDrawList m_World;
    engine::DrawList m_Ui;
    std::optional<KeptFrame> m_Kept;
};

}  // namespace armory
