/*
 * Offers ray casts without the caller touching the physics world: both calls hand their arguments
 * unchanged to its single instance.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::RayCast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           LayerMask layerMask) {
    return PhysicsWorld::Instance().RayCast(origin, direction, maxDistance, layerMask);
}

// Hits come back in the order the world gives them; nothing is sorted or filtered here.
std::vector<RaycastHit> Physics::RayCastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask layerMask) {
    return PhysicsWorld::Instance().RayCastAll(origin, direction, maxDistance, layerMask);
}

}  // namespace engine
