#include "app/FrameRenderer.h"

#include "engine/render/UiRenderer.h"

namespace armory {

FrameRenderer::FrameRenderer() {
    m_Renderer.SetImages(&m_Images);
}

void FrameRenderer::Draw(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    m_World.Build(windowWidth, windowHeight);
    engine::UiRenderer::BuildDrawList(m_Ui);
    m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight);
}

}  // namespace armory
