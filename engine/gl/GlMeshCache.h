#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// A mesh's copy in GPU memory.
struct GlMesh {
    std::uint32_t vertexArray = 0;
    std::uint32_t vertices = 0;
    std::uint32_t indices = 0;
    int indexCount = 0;
    bool hasNormals = false;
    std::uint64_t version = 0;
    std::uint64_t lastUsedFrame = 0;
};

// GPU copies of meshes by mesh id: made at first use, sent again when a dynamic mesh changed,
// dropped when no frame has used them for a while (the mesh itself may be long gone).
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& Get(const Mesh& mesh);
    // Once per frame: forgets meshes unused for kFramesKept frames.
    void EndFrame();
    std::size_t Count() const { return m_Meshes.size(); }

    static constexpr std::uint64_t kFramesKept = 120;

private:
    void Upload(const Mesh& mesh, GlMesh& gpu);
    static void Release(GlMesh& gpu);

    std::unordered_map<std::uint64_t, GlMesh> m_Meshes;
    std::vector<float> m_Interleaved;
    std::uint64_t m_Frame = 1;
};

}  // namespace engine
