#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/render/Bounds.h"

namespace engine {

// The six planes of a view-projection matrix, for culling boxes that lie wholly outside.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the box is certainly outside (a box near a corner may pass).
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> m_Planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine
