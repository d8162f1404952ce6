/*
 * Turns the scene's enabled cameras and renderers into self-contained passes for the backend.
 * Build first copies the shared lighting, then for each camera culls by layer and frustum, gathers
 * the draws and sorts them. The passes hold raw pointers to meshes, materials and the sky, so they
 * must be used while those objects are still alive.
 */
#include "engine/render/WorldDrawList.h"

#include <algorithm>

#include "engine/render/ColorCorrection.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SnowStorm.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. Layer 3 tests bit 8.
bool InMask(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Passes are reused between builds, so the neutral values are written first; otherwise an effect
// since removed or disabled would linger. snowDensity has meaning only while snowStorm is true.
void FillEffects(const Camera& camera, CameraPass& pass) {
    pass.saturation = 1.0f;
    pass.snowStorm = false;
    if (const auto* correction = camera.GetComponent<ColorCorrection>(); correction && correction->Enabled())
        pass.saturation = std::clamp(correction->saturation, 0.0f, 1.0f);
    if (const auto* snow = camera.GetComponent<SnowStorm>(); snow && snow->Enabled()) {
        pass.snowStorm = true;
        pass.snowDensity = std::clamp(snow->density, 0.0f, 1.0f);
    }
}

}  // namespace

void WorldDrawList::Build(int screenWidth, int screenHeight) {
    std::size_t passCount = 0;
    m_Culled = 0;
    // Visibility is cleared for all renderers before any camera runs, so that afterwards it means
    // "seen by at least one camera".
    for (MeshRenderer* renderer : MeshRenderer::Enabled()) renderer->SetVisible(false);
    const Material* sky = RenderSettings::Sky().get();
    m_Lighting.ambient = RenderSettings::Ambient();
    m_Lighting.fog = RenderSettings::Fog();
    const DirectionalLight* light = DirectionalLight::Active();
    m_Lighting.hasLight = light != nullptr;
    // Without a light the old direction and colour stay in place; hasLight tells whether they
    // count.
    if (light) {
        m_Lighting.lightDirection = glm::normalize(light->Direction());
        m_Lighting.lightColor = {light->color.r * light->intensity, light->color.g * light->intensity,
                                 light->color.b * light->intensity, 1.0f};
    }
    for (const Camera* camera : Camera::DrawOrder()) {
        const Vector4 rect = camera->PixelRect();
        if (rect.z <= 0.0f || rect.w <= 0.0f || screenWidth <= 0 || screenHeight <= 0) continue;
        // Grows only when this build needs more passes than are stored. Growing can move the
        // passes, so the reference below is good for this iteration only.
        if (passCount == m_Passes.size()) m_Passes.emplace_back();
        CameraPass& pass = m_Passes[passCount++];
        pass.view = camera->ViewMatrix();
        pass.projection = camera->ProjectionMatrix();
        pass.position = camera->GetNode().Position();
        pass.nearClip = camera->nearClipPlane;
        pass.farClip = camera->farClipPlane;
        pass.pixelRect = rect;
        pass.clear = camera->clearFlags;
        pass.background = camera->backgroundColor;
        pass.sky = camera->clearFlags == CameraClear::Color ? sky : nullptr;
        FillEffects(*camera, pass);
        pass.opaque.clear();
        pass.blended.clear();

        const Frustum frustum(pass.projection * pass.view);
        const Vector3 forward = camera->GetNode().Forward();
        for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
            const Mesh* mesh = renderer->GetMesh().get();
            const Material* material = renderer->GetMaterial().get();
            if (!mesh || !material || mesh->TriangleCount() == 0) continue;
            if (!InMask(camera->cullingMask, renderer->GetSceneObject().Layer())) continue;
            const Matrix4 world = renderer->GetNode().WorldMatrix();
            const Bounds bounds = mesh->LocalBounds().Transformed(world);
            if (!frustum.Intersects(bounds)) {
                // Counted per camera: a renderer outside the view of two cameras adds 2.
                ++m_Culled;
                continue;
            }
            renderer->SetVisible(true);
            // Depth along the view direction, not straight-line distance: a centre 3 ahead and 4
            // to the side gives 3, not 5.
            const float distance = glm::dot(bounds.Center() - pass.position, forward);
            (material->alphaBlended ? pass.blended : pass.opaque)
                .push_back({mesh, material, world, distance});
        }
        // Equal material and mesh side by side so the backend draws each run as one batch.
        std::sort(pass.opaque.begin(), pass.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
            if (a.material != b.material) return a.material < b.material;
            return a.mesh->Id() < b.mesh->Id();
        });
        // Stable, so draws at equal distance keep the order they were gathered in.
        std::stable_sort(pass.blended.begin(), pass.blended.end(),
                         [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
    }
    // Drops passes left from a build with more cameras.
    m_Passes.resize(passCount);
}

}  // namespace engine
