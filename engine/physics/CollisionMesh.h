#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// Triangles for a mesh collider, in the space of the object that carries it. Shared by every
// collider of the same mesh and never changed once built.
struct CollisionMesh {
    std::vector<Vector3> m_Vertices;
    // Three vertex indices per triangle.
    std::vector<std::uint32_t> m_Indices;

    std::size_t TriangleCount() const { return m_Indices.size() / 3; }
};

}  // namespace engine
