#pragma once

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

// What a collider describes to the physics world, in its object's space before the object's
// scale: a box, a sphere, a capsule along one axis, or a triangle mesh.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind m_Kind = Kind::Box;
    Vector3 m_Size{1.0f};   // box: edge lengths
    float m_Radius = 0.5f;  // sphere, capsule
    float m_Height = 2.0f;  // capsule: end to end, caps included
    int m_Direction = 1;    // capsule axis: 0 X, 1 Y, 2 Z
    std::shared_ptr<const CollisionMesh> m_Mesh;
};

}  // namespace engine
