/*
 * Keeps the colour and the tint apart and multiplies them channel by channel only when asked, so
 * setting one never disturbs the other; the base Draw adds no commands.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::SetColor(const engine::Color& color) {
    m_Color = color;
}

void Graphic::SetTint(const engine::Color& tint) {
    m_Tint = tint;
}

void Graphic::SetRaycastTarget(bool target) {
    m_RaycastTarget = target;
}

engine::Color Graphic::FinalColor(float groupAlpha) const {
    return {m_Color.r * m_Tint.r, m_Color.g * m_Tint.g, m_Color.b * m_Tint.b,
            m_Color.a * m_Tint.a * groupAlpha};
}

void Graphic::Draw(DrawListWriter& /*writer*/, const RectFrame& /*frame*/, float /*groupAlpha*/) const {}

}  // namespace engine
