#pragma once

#include <optional>

#include "engine/gl/GlRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDrawList.h"
#include "engine/sdl/SdlImageSource.h"

namespace armory {

// The frame as the player sees it: the cameras' world, then the UI, drawn by the GL renderer
// into the bound framebuffer with sprites and texts from SDL. Needs a current GL context.
class FrameRenderer {
public:
    FrameRenderer();
    // Window pixels for the layout; output pixels of the framebuffer.
    void Draw(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // For a window: draws only when the picture would differ from the one it shows (a still
    // home screen costs no drawing). False when nothing was drawn and there is nothing to show.
    bool DrawIfChanged(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // The next DrawIfChanged draws whatever happens (the window was uncovered, for example).
    void Invalidate() { m_Shown.reset(); }
    int DrawCalls() const { return m_Renderer.DrawCalls(); }

private:
    engine::GlRenderer m_Renderer;
    engine::SdlImageSource m_Images{m_Renderer};  // its textures go before the renderer
    engine::WorldDrawList m_World;
    engine::DrawList m_Ui;
    // What the window shows: its size and UI, when that was a frame without any camera.
    struct ShownFrame {
        int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
        engine::DrawList ui;
    };
    std::optional<ShownFrame> m_Shown;
};

}  // namespace armory
