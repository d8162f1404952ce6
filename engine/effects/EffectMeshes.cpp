#include "engine/effects/EffectMeshes.h"

namespace engine {

std::shared_ptr<const Mesh> EffectMeshes::Quad() {
    static const std::shared_ptr<const Mesh> quad = [] {
        MeshData data;
        AddQuad(data, Vector3(0.0f), {0.5f, 0, 0}, {0, 0.5f, 0}, Color{});
        return Mesh::Create(std::move(data));
    }();
    return quad;
}

void EffectMeshes::AddQuad(MeshData& data, const Vector3& centre, const Vector3& halfRight,
                           const Vector3& halfUp, const Color& color) {
    const auto base = static_cast<std::uint32_t>(data.positions.size());
    const Vector3 normal = glm::normalize(glm::cross(halfUp, halfRight) + Vector3(0, 0, 1e-9f));
    const Vector2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vector3 corners[] = {centre - halfRight - halfUp, centre + halfRight - halfUp,
                               centre + halfRight + halfUp, centre - halfRight + halfUp};
    for (int i = 0; i < 4; ++i) {
        data.positions.push_back(corners[i]);
        data.normals.push_back(normal);
        data.colors.push_back(color);
        data.uvs.push_back(uvs[i]);
    }
    data.indices.insert(data.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
