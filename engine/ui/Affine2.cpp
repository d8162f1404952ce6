/*
 * Composes and inverts 2D affine maps.
 */
#include "engine/ui/Affine2.h"

#include <cmath>

namespace engine {

Affine2 Affine2::operator*(const Affine2& inner) const {
    // Axes are directions and take no translation; the origin is a point and does.
    return Affine2(ApplyVector(inner.m_X), ApplyVector(inner.m_Y), Apply(inner.m_Origin));
}

std::optional<Affine2> Affine2::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const Vector2 x(m_Y.y / det, -m_X.y / det);
    const Vector2 y(-m_Y.x / det, m_X.x / det);
    // Chosen so that the old origin maps back to zero.
    return Affine2(x, y, -(x * m_Origin.x + y * m_Origin.y));
}

}  // namespace engine
