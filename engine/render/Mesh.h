#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Bounds.h"

namespace engine {

// Vertex streams and triangle indices. Normals, colours and uvs are either empty or as long as
// positions; a mesh without colours is white, without normals it is lit as if facing the light.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle
};

// Geometry shared by every renderer that draws it. A static mesh never changes after it is
// made, so the GPU copy is made once; a dynamic mesh (particles, tracers, billboards) takes new
// vertices whenever it likes and is sent again at the next draw after a change.
class Mesh {
public:
    static std::shared_ptr<const Mesh> Create(MeshData data);
    static std::shared_ptr<Mesh> CreateDynamic(MeshData data = {});

    const MeshData& Data() const { return m_Data; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    bool IsDynamic() const { return m_Dynamic; }
    std::size_t TriangleCount() const { return m_Data.indices.size() / 3; }
    // Unique for the life of the process; GPU copies are kept by it.
    std::uint64_t Id() const { return m_Id; }
    // Changes with every SetData.
    std::uint64_t Version() const { return m_Version; }

    // Dynamic meshes only (a static one logs the slip and stays as it is).
    void SetData(MeshData data);

    // Use Create / CreateDynamic.
    Mesh(MeshData data, bool dynamic);

private:
    MeshData m_Data;
    Bounds m_Bounds;
    bool m_Dynamic;
    std::uint64_t m_Id;
    std::uint64_t m_Version = 1;
};

}  // namespace engine
