#pragma once

#include <cstdint>
#include <vector>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/render/UiImageSource.h"
#include "engine/render/WorldDrawList.h"

namespace engine {

// Draws one camera's part of the 3D world: clear, sky, opaque batches (one instanced call per
// run of equal mesh and material), then the blended draws farthest first.
class GlWorldPass {
public:
    GlWorldPass();
    ~GlWorldPass();
    GlWorldPass(const GlWorldPass&) = delete;
    GlWorldPass& operator=(const GlWorldPass&) = delete;

    // pixelScale: output pixels per screen pixel. Returns the draw calls it made.
    int Draw(const CameraPass& pass, const WorldLighting& lighting, float pixelScale, UiImageSource* images);
    void EndFrame() { m_Meshes.EndFrame(); }

private:
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        std::size_t firstInstance;
        int instanceCount;
        bool sky;
    };

    void CollectBatches(const CameraPass& pass);
    void AddBatch(const MeshDraw& draw, bool sky, bool mergeWithLast);
    void SetMaterial(const Material& material, bool sky, bool fog, const GlMesh& gpu, UiImageSource* images);

    GlProgram m_Program;
    GlMeshCache m_Meshes;
    std::uint32_t m_Instances = 0;
    std::vector<float> m_Matrices;
    std::vector<Batch> m_Batches;
    int m_View, m_Projection, m_BaseColor, m_Texture, m_Textured, m_VertexColors, m_Lit, m_HasNormals,
        m_LightDirection, m_LightColor, m_AmbientSky, m_AmbientGround, m_Fog, m_FogColor, m_FogRange;
};

}  // namespace engine
