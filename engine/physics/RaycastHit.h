#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class SceneObject;

// Where a ray met a collider: the world point, the surface normal facing the ray, the distance
// from the ray's origin, the collider and the scene object that carries it.
struct RaycastHit {
    Vector3 m_Point{0.0f};
    Vector3 m_Normal{0.0f};
    float m_Distance = 0.0f;
    Ref<Collider> m_Collider;
    Ref<SceneObject> m_Object;
};

}  // namespace engine
