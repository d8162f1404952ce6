/*
 * Builds the flat meshes the effects draw with. Disc and star come from Radial, a fan around a
 * centre vertex with optional outer bands; the square comes from AddQuad, which other effects also
 * call to fill their own meshes. The fixed shapes are made on first request and then shared by all
 * callers, so an effect sizes itself through its node.
 */
#include "engine/effects/EffectMeshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Rings of points around the centre, each ring its own radius and alpha, joined into
// triangles ring to ring. A star has one ring whose every other point reaches out to the
// second radius: its tips.
std::shared_ptr<const Mesh> Radial(int points, const std::vector<std::pair<float, float>>& rings, bool star) {
    MeshData data;
    // The centre is vertex 0, so ring vertices start at 1.
    data.positions.emplace_back(0.0f);
    data.colors.push_back(Color{});
    // For a star the second entry only supplies the tips' radius and alpha and makes no ring of
    // its own.
    const std::size_t ringCount = star ? 1 : rings.size();
    for (std::size_t r = 0; r < ringCount; ++r)
        for (int i = 0; i < points; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
            // Even points of a star take the second entry: with 12 points, six tips at 0.5
            // alternate with six notches at 0.16.
            const auto [radius, alpha] = rings[star && i % 2 == 0 ? 1 : r];
            data.positions.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
            data.colors.push_back(Color{1.0f, 1.0f, 1.0f, alpha});
        }
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        data.normals.emplace_back(0.0f, 0.0f, -1.0f);
        // Positions run from -0.5 to 0.5, so this maps them to 0 to 1 with v pointing down: the
        // top, y = 0.5, gets v = 0.
        data.uvs.emplace_back(data.positions[i].x + 0.5f, 0.5f - data.positions[i].y);
    }
    // The modulo closes the ring: with 20 points, at(1, 20) is 1 + 20 + 0 = 21, the same vertex as
    // at(1, 0).
    const auto at = [points](std::size_t ring, int i) {
        return static_cast<std::uint32_t>(1 + ring * static_cast<std::size_t>(points) +
                                          static_cast<std::size_t>(i % points));
    };
    for (int i = 0; i < points; ++i) data.indices.insert(data.indices.end(), {0u, at(0, i), at(0, i + 1)});
    // Two triangles fill each step between neighbouring rings. A star has one ring, so this loop
    // adds nothing for it.
    for (std::size_t r = 0; r + 1 < ringCount; ++r)
        for (int i = 0; i < points; ++i)
            data.indices.insert(data.indices.end(), {at(r, i), at(r + 1, i), at(r + 1, i + 1), at(r, i),
                                                     at(r + 1, i + 1), at(r, i + 1)});
    return Mesh::Create(std::move(data));
}

}  // namespace

std::shared_ptr<const Mesh> EffectMeshes::Of(EffectShape shape) {
    // Nearly opaque out to 0.3, then fading to nothing at the rim, 0.5.
    static const std::shared_ptr<const Mesh> disc = Radial(20, {{0.3f, 0.95f}, {0.5f, 0.0f}}, false);
    static const std::shared_ptr<const Mesh> star = Radial(12, {{0.16f, 1.0f}, {0.5f, 0.3f}}, true);
    switch (shape) {
        case EffectShape::Disc:
            return disc;
        case EffectShape::Star:
            return star;
        case EffectShape::Quad:
            break;
    }
    return Quad();
}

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
    // Indices count from the vertices already present, so many quads can share one mesh: the third
    // starts at 8.
    const auto base = static_cast<std::uint32_t>(data.positions.size());
    // The tiny z keeps a quad without area from normalising a zero vector. Half axes along +X and
    // +Y give a normal of -Z.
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
