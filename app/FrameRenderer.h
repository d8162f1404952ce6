#pragma once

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
    int DrawCalls() const { return m_Renderer.DrawCalls(); }

private:
    engine::GlRenderer m_Renderer;
    engine::SdlImageSource m_Images{m_Renderer};  // its textures go before the renderer
    engine::WorldDrawList m_World;
    engine::DrawList m_Ui;
};

}  // namespace armory
