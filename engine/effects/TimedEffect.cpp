/*
 * Runs the life of an effect: OnEnable resets the age and lets the subclass set itself up, and
 * Update ages it, animates it, recolours its material and switches the object off at the end.
 */
#include "engine/effects/TimedEffect.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

void TimedEffect::OnEnable() {
    // Reset before Restart, since Renderer may ask for the colour, which depends on the age.
    m_Age = 0.0f;
    Restart();
    Animate(0.0f);
}

void TimedEffect::Update() {
    if (Done()) return;
    const float delta = Time::DeltaTime();
    m_Age += delta;
    Animate(delta);
    if (m_Material) m_Material->baseColor = CurrentColor();
    if (Done() && m_DeactivateWhenDone) GetSceneObject().SetActive(false);
}

Color TimedEffect::CurrentColor() const {
    Color color = m_Color;
    const float left = m_Lifetime - m_Age;
    // With a fade of 0.1 and 0.05 seconds left, alpha is halved.
    if (m_FadeSeconds > 0.0f && left < m_FadeSeconds) color.a *= std::clamp(left / m_FadeSeconds, 0.0f, 1.0f);
    return color;
}

MeshRenderer& TimedEffect::Renderer() {
    // A renderer already on the object is used as it is, leaving m_Material null if it was not
    // made here.
    if (auto* renderer = GetComponent<MeshRenderer>()) return *renderer;
    m_Material = Material::Create();
    m_Material->unlit = true;
    m_Material->alphaBlended = true;
    m_Material->fog = false;
    m_Material->baseColor = CurrentColor();
    auto& renderer = GetSceneObject().AddComponent<MeshRenderer>();
    renderer.SetMaterial(m_Material);
    return renderer;
}

}  // namespace engine
