#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Ray casts against the enabled colliders of the loaded scenes. Colliders follow their objects'
// transforms: a ray sees every move made before it, in the same frame too.
class Physics {
public:
    // The nearest hit along direction (any length; zero finds nothing) within maxDistance, on the
    // layers of layerMask.
    static std::optional<RaycastHit> RayCast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance,
                                             LayerMask layerMask = LayerMask::Everything());
    // Every collider the ray meets, nearest first, one hit per collider.
    static std::vector<RaycastHit> RayCastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance,
                                              LayerMask layerMask = LayerMask::Everything());
};

}  // namespace engine
