/*
 * Takes the six clip planes out of a view-projection matrix and rejects a box as soon as it lies
 * wholly behind one of them.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

namespace engine {

Frustum::Frustum(const Matrix4& m) {
    // Rows of the matrix combine into the clip planes (-w <= x, y, z <= w).
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // For example, x >= -w becomes w + x >= 0, which is row3 + row0. The planes stay unnormalized,
    // since only the sign of a distance is used.
    m_Planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    for (const Vector4& plane : m_Planes) {
        const Vector3 normal(plane);
        // The box's half-size along the normal; added to the centre's distance it gives the corner
        // deepest inside.
        const float reach = glm::dot(glm::abs(normal), extents);
        if (glm::dot(normal, center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
