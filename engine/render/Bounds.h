#pragma once

#include <span>

#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned box. An empty box (no point added yet) has min above max.
struct Bounds {
    Vector3 min{1.0f};
    Vector3 max{-1.0f};

    static Bounds Of(std::span<const Vector3> points);
    bool Empty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vector3& point);
    // The box around this box carried by the matrix (its eight corners, transformed).
    Bounds Transformed(const Matrix4& matrix) const;
};

}  // namespace engine
