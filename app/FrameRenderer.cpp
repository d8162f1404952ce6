#include "app/FrameRenderer.h"

#include "engine/render/UiRenderer.h"

namespace armory {

FrameRenderer::FrameRenderer() {
    m_Renderer.SetImages(&m_Images);
}

bool FrameRenderer::DrawIfChanged(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    m_World.Build(windowWidth, windowHeight);
    engine::UiRenderer::BuildDrawList(m_Ui);
    // A 3D view is taken to move every frame; a UI alone often stands still for many.
    const bool still = m_World.Passes().empty() && m_Shown && m_Shown->windowWidth == windowWidth &&
                       m_Shown->windowHeight == windowHeight && m_Shown->outputWidth == outputWidth &&
                       m_Shown->outputHeight == outputHeight && m_Shown->ui == m_Ui;
    if (still) return false;
    m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight);
    if (!m_World.Passes().empty()) {
        m_Shown.reset();
        return true;
    }
    if (!m_Shown) m_Shown.emplace();
    *m_Shown = {windowWidth, windowHeight, outputWidth, outputHeight, std::move(m_Shown->ui)};
    // The two lists take turns, so neither gives its memory up from frame to frame.
    std::swap(m_Shown->ui, m_Ui);
    return true;
}

void FrameRenderer::Draw(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    m_World.Build(windowWidth, windowHeight);
    engine::UiRenderer::BuildDrawList(m_Ui);
    m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight);
}

}  // namespace armory
