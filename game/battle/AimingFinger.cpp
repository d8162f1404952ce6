/*
 * Feeds pointer input as an aiming finger would. Press and Lift queue a down or an up at the
 * stored position, and Follow shifts that position by AimSolver's capped drag and queues the move.
 * The player's controller and gun are looked up through the battle on each call, not kept.
 */
#include "game/battle/AimingFinger.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/AimSolver.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/battle/ShootComponent.h"

namespace armory {

namespace {

PlayerControllerComponent* Controller() {
    const BattleManager* battle = BattleManager::GetInstance();
    engine::SceneObject* player = battle ? battle->GetPlayer() : nullptr;
    return player ? player->GetComponent<PlayerControllerComponent>() : nullptr;
}

}  // namespace

void AimingFinger::Press() {
    if (m_Down) return;
    m_Input.QueuePointerDown(m_Position);
    m_Down = true;
}

void AimingFinger::Lift() {
    if (!m_Down) return;
    m_Input.QueuePointerUp(m_Position);
    m_Down = false;
}

bool AimingFinger::Follow(engine::SceneObject& target, bool head) {
    const PlayerControllerComponent* controller = Controller();
    // False means there is no battle, player or controller; target is a reference and must still
    // exist when this is called.
    if (!controller) return false;
    const engine::Vector3 point =
        target.GetNode().TransformPoint(engine::Vector3(0.0f, head ? kHeadHeight : kBodyHeight, 0.0f));
    // Added to where the finger already is. The cap of 12 pixels holds per axis, so a diagonal
    // step can reach about 17.
    m_Position += AimSolver::DragTowards(*controller, point, kPixelsPerFrame);
    m_Input.QueuePointerMove(m_Position);
    return true;
}

bool AimingFinger::OnTarget(const engine::SceneObject& target) {
    const BattleManager* battle = BattleManager::GetInstance();
    const engine::SceneObject* player = battle ? battle->GetPlayer() : nullptr;
    const ShootComponent* gun = player ? player->GetComponent<ShootComponent>() : nullptr;
    return gun && gun->AimedFighter() == &target;
}

}  // namespace armory
