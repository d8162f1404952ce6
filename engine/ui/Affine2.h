#pragma once

#include <optional>

#include "engine/math/MathTypes.h"

namespace engine {

// A 2D affine map, p -> x * p.x + y * p.y + origin: how a UI element's own coordinates land
// in window pixels through the positions, rotations and scales of its parents.
class Affine2 {
public:
    Affine2() = default;
    Affine2(const Vector2& x, const Vector2& y, const Vector2& origin) : m_X(x), m_Y(y), m_Origin(origin) {}

    const Vector2& X() const { return m_X; }
    const Vector2& Y() const { return m_Y; }

    Vector2 Apply(const Vector2& point) const { return m_X * point.x + m_Y * point.y + m_Origin; }
    Vector2 ApplyVector(const Vector2& vector) const { return m_X * vector.x + m_Y * vector.y; }
    // This map after inner: (a * b).Apply(p) == a.Apply(b.Apply(p)).
    Affine2 operator*(const Affine2& inner) const;
    float Determinant() const { return m_X.x * m_Y.y - m_Y.x * m_X.y; }
    // Empty when the map squashes the plane (a scale of zero).
    std::optional<Affine2> Inverse() const;

private:
    Vector2 m_X{1.0f, 0.0f};
    Vector2 m_Y{0.0f, 1.0f};
    Vector2 m_Origin{0.0f};
};

}  // namespace engine
