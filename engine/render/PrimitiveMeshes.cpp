/*
 * Builds a cube, a plane and a sphere of unit size in code. Each is made on first request and held
 * in a function-local static, so later callers share the same mesh and GPU id. Cube and Plane both
 * use AddCubeFace; the sphere is a grid of rings and segments.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Adds a square face of side 1 centred half a unit out along normal.
void AddCubeFace(MeshData& data, const Vector3& normal) {
    // The X axis lies in the face unless the normal runs along X; there the cross product below
    // would be zero, so Y is used.
    const Vector3 u = normal.x != 0.0f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    // With this order u x v points along the normal, so the corners run counter-clockwise seen
    // from outside.
    const Vector3 v = glm::cross(normal, u);
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        // For the top face, u is (1, 0, 0) and v is (0, 0, -1), so the first corner lands at
        // (-0.5, 0.5, 0.5).
        data.positions.push_back((normal + u * a + v * b) * 0.5f);
        data.normals.push_back(normal);
        data.uvs.emplace_back((a + 1.0f) * 0.5f, (b + 1.0f) * 0.5f);
    }
    // Faces share no vertices, as each needs its own normal: a cube has 24 vertices and 12
    // triangles.
    data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Rings run from the +Y pole down to the -Y pole. Both loops include their end value, so 12 rings
// and 24 segments give 13 * 25 = 325 vertices. The last column repeats the first one's positions
// with u = 1 instead of 0, which keeps a texture from running backwards across the seam.
MeshData MakeSphere(int rings, int segments) {
    MeshData data;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
            const Vector3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth));
            data.positions.push_back(normal * 0.5f);
            data.normals.push_back(normal);
            data.uvs.emplace_back(static_cast<float>(segment) / static_cast<float>(segments),
                                  static_cast<float>(ring) / static_cast<float>(rings));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            const std::uint32_t a = ring * stride + segment, b = a + stride;
            // With 24 segments the first quad is 0, 1, 25 and 1, 26, 25, facing outwards like the
            // cube's. At the poles a row's vertices coincide, so one triangle of each quad there
            // has no area.
            data.indices.insert(data.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return data;
}

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMeshes::Cube() {
    static const std::shared_ptr<const Mesh> cube = [] {
        MeshData data;
        for (const Vector3& n : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0),
                                 Vector3(0, 0, 1), Vector3(0, 0, -1)})
            AddCubeFace(data, n);
        return Mesh::Create(std::move(data));
    }();
    return cube;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Plane() {
    static const std::shared_ptr<const Mesh> plane = [] {
        MeshData data;
        AddCubeFace(data, Vector3(0, 1, 0));
        // The face sits on the cube's top; the plane goes through the origin.
        for (Vector3& p : data.positions) p.y = 0.0f;
        return Mesh::Create(std::move(data));
    }();
    return plane;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Sphere() {
    static const std::shared_ptr<const Mesh> sphere = Mesh::Create(MakeSphere(12, 24));
    return sphere;
}

// Names must match exactly, including case; callers have to handle null for any other.
std::shared_ptr<const Mesh> PrimitiveMeshes::Named(std::string_view name) {
    if (name == "Cube") return Cube();
    if (name == "Plane") return Plane();
    if (name == "Sphere") return Sphere();
    return nullptr;
}

}  // namespace engine
