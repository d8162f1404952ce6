#pragma once

#include <array>

#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned rectangle by its corners (y up, like the UI's own coordinates).
struct UiRect {
    Vector2 m_Min{0.0f};
    Vector2 m_Max{0.0f};

    // The smallest rectangle holding all four points.
    static UiRect Bounds(const std::array<Vector2, 4>& points);

    Vector2 Size() const { return m_Max - m_Min; }
    float Width() const { return m_Max.x - m_Min.x; }
    float Height() const { return m_Max.y - m_Min.y; }
    Vector2 Center() const { return (m_Min + m_Max) * 0.5f; }
    bool Empty() const { return m_Max.x <= m_Min.x || m_Max.y <= m_Min.y; }
    // Edges count as inside, so neighbouring rects leave no gap between them.
    bool Contains(const Vector2& point) const {
        return point.x >= m_Min.x && point.x <= m_Max.x && point.y >= m_Min.y && point.y <= m_Max.y;
    }
    // The overlap; empty (zero size) when there is none.
    UiRect Intersect(const UiRect& other) const;
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
