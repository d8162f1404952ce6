/*
 * Turns a window size into a canvas scale by comparing it with a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    // At least 1 on both axes, so ScaleFactor does not divide by zero.
    m_ReferenceResolution = glm::max(resolution, Vector2(1.0f));
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_MatchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactor(const Vector2& screenSize) const {
    const float logWidth = std::log2(screenSize.x / m_ReferenceResolution.x);
    const float logHeight = std::log2(screenSize.y / m_ReferenceResolution.y);
    // With ratios 2 and 1 and a match of 0.5, the logs 1 and 0 blend to 0.5, giving about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m_MatchWidthOrHeight);
}

}  // namespace engine
