/*
 * Builds the sky sphere as a grid of rings from straight down to straight up, colours each vertex
 * by its height, and shares the one resulting mesh.
 */
#include "engine/render/SkyDome.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr int kSlices = 32;
constexpr int kStacks = 16;

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// The square root makes the colour change fastest near the horizon: at height 0.25 the mix is
// already halfway to the zenith colour.
Color GradientAt(float height) {
    return height >= 0.0f ? Mix(SkyDome::kHorizon, SkyDome::kZenith, std::sqrt(height))
                          : Mix(SkyDome::kHorizon, SkyDome::kGround, std::sqrt(-height));
}

MeshData BuildDome() {
    MeshData data;
    for (int stack = 0; stack <= kStacks; ++stack) {
        const float v = static_cast<float>(stack) / kStacks;
        const float elevation = (v - 0.5f) * glm::pi<float>();
        // Runs one past the last slice so the seam has two vertices at the same place, with u 0
        // and u 1; sharing one would squeeze the whole texture backwards into the last slice. That
        // gives 17 x 33 = 561 vertices.
        for (int slice = 0; slice <= kSlices; ++slice) {
            const float u = static_cast<float>(slice) / kSlices;
            const float azimuth = u * glm::two_pi<float>();
            const Vector3 point(std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                                std::cos(elevation) * std::cos(azimuth));
            data.positions.push_back(point);
            data.colors.push_back(GradientAt(point.y));
            data.uvs.emplace_back(u, 1.0f - v);
        }
    }
    const auto at = [](int stack, int slice) {
        return static_cast<std::uint32_t>(stack * (kSlices + 1) + slice);
    };
    // Two triangles per cell, wound counter-clockwise as seen from inside the sphere.
    for (int stack = 0; stack < kStacks; ++stack)
        for (int slice = 0; slice < kSlices; ++slice)
            data.indices.insert(data.indices.end(),
                                {at(stack, slice), at(stack + 1, slice), at(stack + 1, slice + 1),
                                 at(stack, slice), at(stack + 1, slice + 1), at(stack, slice + 1)});
    return data;
}

}  // namespace

const std::shared_ptr<const Mesh>& SkyDome::SharedMesh() {
    static const std::shared_ptr<const Mesh> mesh = Mesh::Create(BuildDome());
    return mesh;
}

}  // namespace engine
