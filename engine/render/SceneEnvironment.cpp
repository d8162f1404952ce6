/*
 * Copies a component's environment fields into the global RenderSettings when it awakes, and
 * restores the defaults when it is destroyed if its sky is still the current one. The sky material
 * doubles as the mark of ownership.
 */
#include "engine/render/SceneEnvironment.h"

#include "engine/assets/DescribedComponent.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// The fields are read only here, so changing one later does not reach RenderSettings.
void SceneEnvironment::Awake() {
    m_Sky = Material::Create();
    m_Sky->baseColor = m_SkyColor;
    m_Sky->unlit = true;
    m_Sky->fog = false;
    RenderSettings::SetSky(m_Sky);
    RenderSettings::Fog() = FogSettings{m_Fog, m_FogColor, m_FogStart, m_FogEnd};
    RenderSettings::Ambient() = AmbientLight{m_AmbientSky, m_AmbientGround};
}

// Compares material identity, not colour. The null check matters when Awake never ran: two null
// skies would compare equal and reset settings this component never made.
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

void RegisterSceneEnvironment() {
    RegisterDescribedComponent<SceneEnvironment>("SceneEnvironment");
}

}  // namespace engine
