/*
 * Keeps the enabled lights in a shared list whose front entry acts as the sun. Both OnDisable and
 * the destructor take a light out, so the list holds no pointer to a destroyed one.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/EnabledComponents.h"
#include "engine/scene/SceneObject.h"

namespace engine {

DirectionalLight::~DirectionalLight() {
    EnabledComponents<DirectionalLight>::Remove(*this);
}

Vector3 DirectionalLight::Direction() const {
    return GetNode().Forward();
}

DirectionalLight* DirectionalLight::Active() {
    const auto& lights = EnabledComponents<DirectionalLight>::All();
    // When the front light is disabled the next takes over; enabled again, it joins at the back.
    return lights.empty() ? nullptr : lights.front();
}

void DirectionalLight::OnEnable() {
    EnabledComponents<DirectionalLight>::Add(*this);
}

void DirectionalLight::OnDisable() {
    EnabledComponents<DirectionalLight>::Remove(*this);
}

}  // namespace engine
