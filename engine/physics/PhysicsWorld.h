#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The one collision world of the process, on Bullet: colliders join it while enabled and it
// answers ray casts. Bullet stays behind this class; nothing outside engine/physics sees it.
// Main thread only.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    // Nothing happens for a collider that is not in the world.
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    std::size_t BodyCount() const;

    std::optional<RaycastHit> RayCast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      LayerMask layerMask);
    std::vector<RaycastHit> RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask layerMask);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
