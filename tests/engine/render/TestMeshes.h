#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine::test {

// A cube of side 1 about the origin, white, with a normal per face.
inline std::shared_ptr<const Mesh> UnitCube() {
    MeshData data;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = n.x != 0.0f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 v = glm::cross(n, u);
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            data.positions.push_back((n + u * a + v * b) * 0.5f);
            data.normals.push_back(n);
        }
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return Mesh::Create(std::move(data));
}

}  // namespace engine::test
