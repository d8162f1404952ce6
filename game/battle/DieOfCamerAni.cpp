/*
 * Fades the camera's picture to grey. Show finds or adds a colour correction, sets it to full
 * colour and restarts the clock; Update then lowers the saturation frame by frame until it reaches
 * zero.
 */
#include "game/battle/DieOfCamerAni.h"

#include <algorithm>

#include "engine/render/ColorCorrection.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace armory {

void DieOfCamerAni::Show() {
    engine::SceneObject& camera = GetSceneObject();
    engine::ColorCorrection* effect = camera.GetComponent<engine::ColorCorrection>();
    if (!effect) effect = &camera.AddComponent<engine::ColorCorrection>();
    effect->SetEnabled(true);
    effect->saturation = 1.0f;
    camera.SetActive(true);
    m_Elapsed = 0.0f;
    m_Fading = true;
}

void DieOfCamerAni::Update() {
    if (!m_Fading) return;
    engine::ColorCorrection* effect = GetSceneObject().GetComponent<engine::ColorCorrection>();
    if (!effect) {
        m_Fading = false;
        return;
    }
    // Grey in one second; the fade ends the frame after it got there.
    if (effect->saturation <= 0.0f) {
        m_Fading = false;
        return;
    }
    m_Elapsed += engine::Time::DeltaTime();
    // After 0.25 seconds this gives 0.75. The clamp keeps a long frame from pushing the saturation
    // below 0.
    effect->saturation = std::max(0.0f, 1.0f - m_Elapsed / kFadeSeconds);
}

ARMORY_COMPONENT(DieOfCamerAni) {}

}  // namespace armory
