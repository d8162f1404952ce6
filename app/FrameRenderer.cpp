#include "app/FrameRenderer.h"

#include "engine/render/DrawListDamage.h"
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

bool FrameRenderer::DrawIfChanged(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    m_World.Build(windowWidth, windowHeight);
    engine::UiRenderer::BuildDrawList(m_Ui);
    if (!m_World.Passes().empty()) {
        // A 3D view is taken to move every frame.
        m_Shown.reset();
        m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight);
        return true;
    }
    const bool sameSize = m_Shown && m_Shown->windowWidth == windowWidth &&
                          m_Shown->windowHeight == windowHeight && m_Shown->outputWidth == outputWidth &&
                          m_Shown->outputHeight == outputHeight;
    std::optional<engine::ScreenRect> area;
    if (sameSize) {
        const std::optional<engine::ScreenRect> damage = engine::DrawListDamage::Between(
            m_Shown->ui, m_Ui, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
        if (!damage) return false;
        area = Redrawn(*damage);
    } else {
        m_Shown.emplace();
        *m_Shown = {windowWidth, windowHeight, outputWidth, outputHeight, {}, {}};
    }
    m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight, area);
    // The two lists take turns, so neither gives its memory up from frame to frame.
    std::swap(m_Shown->ui, m_Ui);
    return true;
}

std::optional<engine::ScreenRect> FrameRenderer::Redrawn(const engine::ScreenRect& damage) {
    // The back buffer holds the picture of a few frames ago: it needs this frame's changes and
    // those of the frames since; before there were that many, all of it.
    std::optional<engine::ScreenRect> area = damage;
    for (const std::optional<engine::ScreenRect>& earlier : m_Shown->recentDamage)
        area = area && earlier ? std::optional(engine::DrawListDamage::Union(*area, *earlier)) : std::nullopt;
    std::move_backward(m_Shown->recentDamage.begin(), m_Shown->recentDamage.end() - 1,
                       m_Shown->recentDamage.end());
    m_Shown->recentDamage.front() = damage;
    return area;
}

}  // namespace armory
