#include "app/FrameRenderer.h"

#include "engine/gl/WindowBufferAge.h"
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
        area = Redrawn(*damage, engine::WindowBufferAge::Query());
    } else {
        m_Shown.emplace();
        *m_Shown = {windowWidth, windowHeight, outputWidth, outputHeight, {}, {}};
    }
    m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight, area);
    // The two lists take turns, so neither gives its memory up from frame to frame.
    std::swap(m_Shown->ui, m_Ui);
    return true;
}

std::optional<engine::ScreenRect> FrameRenderer::Redrawn(const engine::ScreenRect& damage, int bufferAge) {
    // The back buffer holds the picture of bufferAge frames ago: it needs this frame's changes
    // and those of the frames it missed; all of it when its age is unknown or beyond the history.
    auto& recent = m_Shown->recentDamage;
    std::optional<engine::ScreenRect> area;
    if (bufferAge >= 1 && static_cast<std::size_t>(bufferAge) <= recent.size() + 1) {
        area = damage;
        for (int missed = 0; missed + 1 < bufferAge; ++missed)
            area = area && recent[missed]
                       ? std::optional(engine::DrawListDamage::Union(*area, *recent[missed]))
                       : std::nullopt;
    }
    std::move_backward(recent.begin(), recent.end() - 1, recent.end());
    recent.front() = damage;
    return area;
}

}  // namespace armory
