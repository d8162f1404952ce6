#include "app/FrameRenderer.h"

#include <algorithm>
#include <cmath>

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
        m_Kept.reset();
        m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight);
        return true;
    }
    const bool sameSize = m_Kept && m_Kept->windowWidth == windowWidth &&
                          m_Kept->windowHeight == windowHeight && m_Kept->picture->Width() == outputWidth &&
                          m_Kept->picture->Height() == outputHeight;
    const engine::ScreenRect whole{0.0f, 0.0f, static_cast<float>(windowWidth),
                                   static_cast<float>(windowHeight)};
    std::optional<engine::ScreenRect> damage = whole;
    if (sameSize) {
        damage = engine::DrawListDamage::Between(m_Kept->ui, m_Ui, static_cast<float>(windowWidth),
                                                 static_cast<float>(windowHeight));
        if (!damage) return false;
    } else {
        m_Kept.emplace();
        m_Kept->windowWidth = windowWidth;
        m_Kept->windowHeight = windowHeight;
        m_Kept->picture = std::make_unique<engine::OffscreenTarget>(outputWidth, outputHeight);
    }
    m_Kept->picture->Bind();
    m_Renderer.DrawFrame(m_World, m_Ui, windowWidth, windowHeight, outputWidth, outputHeight, damage);
    CopyToWindow(*damage, outputWidth, outputHeight);
    // The two lists take turns, so neither gives its memory up from frame to frame.
    std::swap(m_Kept->ui, m_Ui);
    return true;
}

void FrameRenderer::CopyToWindow(const engine::ScreenRect& damage, int outputWidth, int outputHeight) {
    // The window's back buffer may be a few frames old: it needs this frame's changes and theirs.
    engine::ScreenRect area = damage;
    bool whole = false;
    for (const std::optional<engine::ScreenRect>& earlier : m_Kept->recentDamage) {
        if (!earlier) {
            whole = true;
            break;
        }
        area = engine::DrawListDamage::Union(area, *earlier);
    }
    std::move_backward(m_Kept->recentDamage.begin(), m_Kept->recentDamage.end() - 1,
                       m_Kept->recentDamage.end());
    m_Kept->recentDamage.front() = damage;
    if (whole) {
        m_Kept->picture->CopyToWindow();
        return;
    }
    const float scaleX = static_cast<float>(outputWidth) / static_cast<float>(m_Kept->windowWidth);
    const float scaleY = static_cast<float>(outputHeight) / static_cast<float>(m_Kept->windowHeight);
    const int left = std::clamp(static_cast<int>(std::floor(area.x * scaleX)), 0, outputWidth);
    const int top = std::clamp(static_cast<int>(std::floor(area.y * scaleY)), 0, outputHeight);
    const int right =
        std::clamp(static_cast<int>(std::ceil((area.x + area.width) * scaleX)), left, outputWidth);
    const int bottom =
        std::clamp(static_cast<int>(std::ceil((area.y + area.height) * scaleY)), top, outputHeight);
    m_Kept->picture->CopyToWindow(left, top, right - left, bottom - top);
}

}  // namespace armory
