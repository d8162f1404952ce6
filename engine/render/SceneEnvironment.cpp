#include "engine/render/SceneEnvironment.h"

#include "engine/assets/DescribedComponent.h"
#include "engine/physics/LayerMaskField.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void SceneEnvironment::Awake() {
    m_Sky = Material::Create();
    m_Sky->baseColor = m_SkyColor;
    m_Sky->unlit = true;
    m_Sky->fog = false;
    RenderSettings::SetSky(m_Sky);
    RenderSettings::Fog() = FogSettings{m_Fog, m_FogColor, m_FogStart, m_FogEnd};
    RenderSettings::Ambient() = AmbientLight{m_AmbientSky, m_AmbientGround};
}

void SceneEnvironment::OnDestroy() {
    // A map loaded in the same frame has already put its own environment in place.
    if (m_Sky && RenderSettings::Sky() == m_Sky) RenderSettings::Reset();
    m_Sky.reset();
}

ARMORY_COMPONENT_FIELDS(SceneEnvironment) {
    fields.Add("m_SkyColor", &SceneEnvironment::m_SkyColor);
    fields.Add("m_Fog", &SceneEnvironment::m_Fog);
    fields.Add("m_FogColor", &SceneEnvironment::m_FogColor);
    fields.Add("m_FogStart", &SceneEnvironment::m_FogStart);
    fields.Add("m_FogEnd", &SceneEnvironment::m_FogEnd);
    fields.Add("m_AmbientSky", &SceneEnvironment::m_AmbientSky);
    fields.Add("m_AmbientGround", &SceneEnvironment::m_AmbientGround);
}

// Cameras and the sun keep their settings public; templates write the same names with m_.
ARMORY_COMPONENT_FIELDS(Camera) {
    fields.Add("m_FieldOfView", &Camera::fieldOfView);
    fields.Add("m_NearClipPlane", &Camera::nearClipPlane);
    fields.Add("m_FarClipPlane", &Camera::farClipPlane);
    fields.Add("m_Depth", &Camera::depth);
    fields.Add("m_ClearFlags", &Camera::clearFlags);
    fields.Add("m_BackgroundColor", &Camera::backgroundColor);
    fields.AddSetter<LayerMask>(
        "m_CullingMask", [](Camera& camera, const LayerMask& mask) { camera.cullingMask = mask.Bits(); });
}

ARMORY_COMPONENT_FIELDS(DirectionalLight) {
    fields.Add("m_Color", &DirectionalLight::color);
    fields.Add("m_Intensity", &DirectionalLight::intensity);
}

void RegisterRenderComponents() {
    RegisterDescribedComponent<SceneEnvironment>("SceneEnvironment");
    RegisterDescribedComponent<Camera>("Camera");
    RegisterDescribedComponent<DirectionalLight>("DirectionalLight");
}

}  // namespace engine
