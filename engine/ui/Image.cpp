/*
 * Holds the sprite and fill settings in range as they are set, and turns them into at most one
 * draw command per Draw call. An origin is clamped for the fill method of the moment, so set the
 * method before the origin.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawListWriter.h"
#include "engine/ui/RectFrame.h"

namespace engine {

void Image::SetSprite(std::string path) {
    m_Sprite = std::move(path);
}

void Image::SetFillMethod(engine::FillMethod method) {
    m_FillMethod = method;
    // The new method may have fewer origins: 3 drops to 1 when it has two.
    m_FillOrigin = std::min(m_FillOrigin, kOriginCount[static_cast<int>(method)] - 1);
}

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetFillOrigin(int origin) {
    m_FillOrigin = std::clamp(origin, 0, kOriginCount[static_cast<int>(m_FillMethod)] - 1);
}

void Image::SetFillClockwise(bool clockwise) {
    m_FillClockwise = clockwise;
}

void Image::SetPreserveAspect(bool preserve) {
    m_PreserveAspect = preserve;
}

void Image::Draw(DrawListWriter& writer, const RectFrame& frame, float groupAlpha) const {
    const engine::Color color = FinalColor(groupAlpha);
    const bool filled = m_FillMethod != engine::FillMethod::None;
    // Returns before Add, so an invisible image leaves no command behind.
    if (color.a <= 0.0f || frame.m_Rect.Empty() || (filled && m_FillAmount <= 0.0f)) return;

    DrawCommand& command = writer.Add(m_Sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite);
    frame.Place(command);
    command.color = color;
    command.sprite = m_Sprite;
    command.preserveAspect = m_PreserveAspect;
    if (!filled) return;
    command.fillMethod = m_FillMethod;
    command.fillAmount = m_FillAmount;
    if (m_FillMethod == engine::FillMethod::Radial360) {
        // Indexed by origin (bottom, right, top, left), in degrees clockwise from the top: right
        // is 90.
        static constexpr float kStartDegrees[] = {180.0f, 90.0f, 0.0f, 270.0f};
        command.fillStartDegrees = kStartDegrees[m_FillOrigin];
        command.fillFromEnd = !m_FillClockwise;
    } else {
        // Right and top are the far ends.
        command.fillFromEnd = m_FillOrigin == 1;
    }
}

}  // namespace engine
