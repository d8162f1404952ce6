/*
 * Computes bounding boxes and overlaps with component-wise minimum and maximum.
 */
#include "engine/ui/UiRect.h"

#include <glm/common.hpp>

namespace engine {

UiRect UiRect::Bounds(const std::array<Vector2, 4>& points) {
    UiRect bounds{points[0], points[0]};
    for (const Vector2& p : points) {
        bounds.m_Min = glm::min(bounds.m_Min, p);
        bounds.m_Max = glm::max(bounds.m_Max, p);
    }
    return bounds;
}

UiRect UiRect::Intersect(const UiRect& other) const {
    UiRect overlap{glm::max(m_Min, other.m_Min), glm::min(m_Max, other.m_Max)};
    // Disjoint spans come out reversed: 0..2 against 5..8 gives min 5, max 2; raising max to 5
    // leaves zero width.
    overlap.m_Max = glm::max(overlap.m_Max, overlap.m_Min);
    return overlap;
}

}  // namespace engine
