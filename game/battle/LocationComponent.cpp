/*
 * Links an enemy to its screen-edge arrow. Start announces the enemy, Update reports changes of
 * visibility once an arrow with a camera is set, and the arrow is removed at death or with the
 * object.
 */
#include "game/battle/LocationComponent.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/LocationIndicator.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"

namespace armory {

void LocationComponent::Start() {
    EnemySpawnArgs args;
    args.m_Enemy = &GetSceneObject();
    args.m_LocationComponent = &GetSceneObject();
    Dispatcher::getInstance().Notify("EnemySpawnedToUpdateUI", &args);
}

void LocationComponent::Update() {
    LocationIndicator* arrow = m_LocationIndicator.Get();
    const engine::Camera* camera = arrow ? arrow->m_CamerMain.Get() : nullptr;
    // Returning before m_Visible is touched keeps it unknown until there is an arrow to tell.
    if (!camera) return;
    // Visible: in front of the camera and inside its picture.
    const engine::Vector3 point = camera->WorldToScreenPoint(GetNode().Position() + arrow->t);
    // The rectangle is read as x, y, width, height.
    const engine::Vector4 rect = camera->PixelRect();
    const bool visible = point.z > 0.0f && point.x >= rect.x && point.x <= rect.x + rect.z &&
                         point.y >= rect.y && point.y <= rect.y + rect.w;
    if (static_cast<int>(visible) == m_Visible) return;
    m_Visible = visible ? 1 : 0;
    arrow->Showing(visible);
}

void LocationComponent::Destroy() {
    if (LocationIndicator* arrow = m_LocationIndicator.Get()) arrow->Hide();
}

// Covers enemies removed without dying through HealthComponent.
void LocationComponent::OnDestroy() {
    Destroy();
}

ARMORY_COMPONENT(LocationComponent) {}

}  // namespace armory
