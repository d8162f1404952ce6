#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// One mesh to draw at a world transform.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 world{1.0f};
    float distance = 0.0f;  // from the camera, along its forward axis
};

// What one camera draws this frame, ready for a GPU backend: no scene lookups left to do.
struct CameraPass {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Vector4 pixelRect{0.0f};  // x, y from the bottom left, width, height
    CameraClear clear = CameraClear::Color;
    Color background;
    const Material* sky = nullptr;  // drawn first when the camera clears with a colour
    // Opaque draws grouped so equal mesh and material are neighbours (drawn as one batch);
    // blended draws farthest first.
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> blended;
    float saturation = 1.0f;
    bool snowStorm = false;
    float snowDensity = 0.0f;
};

// The light and fog every camera of the frame shares.
struct WorldLighting {
    bool hasLight = false;
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color lightColor;                           // times its intensity
    AmbientLight ambient;
    FogSettings fog;
};

// The 3D part of a frame: every camera in drawing order with the renderers it can see
// (layer mask and frustum culling). Kept between frames so its vectors keep their memory.
class WorldDrawList {
public:
    void Build(int screenWidth, int screenHeight);
    const std::vector<CameraPass>& Passes() const { return m_Passes; }
    const WorldLighting& Lighting() const { return m_Lighting; }
    // Renderers left out by the frustum in the last Build, over all cameras.
    std::size_t CulledCount() const { return m_Culled; }

private:
    std::vector<CameraPass> m_Passes;
    WorldLighting m_Lighting;
    std::size_t m_Culled = 0;
};

}  // namespace engine
