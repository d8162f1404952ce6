/*
 * Plays a fighter's queued commands in order, in a routine that waits out each one before taking
 * the next. PushCmd only fills the queue; StartRunCmd sets it going, and IsPlaying stays true
 * until the queue is empty, including commands pushed meanwhile.
 */
#include "game/battle/CmdComponent.h"

#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/MoveComponentPlus.h"

namespace armory {

void CmdComponent::Awake() {
    m_moveComponent = GetComponent<MoveComponentPlus>();
    m_animation = GetSceneObject().GetComponentInChildren<engine::ClipPlayer>(true);
}

void CmdComponent::StartRunCmd() {
    // Set before the routine starts, because the routine itself clears the flag at its end.
    m_isPlaying = true;
    StartRoutine(_StartRunCmd());
}

engine::Routine CmdComponent::_StartRunCmd() {
    while (!m_entityQueue.empty()) {
        const TimePoint point = m_entityQueue.front();
        const float cost = RunCmd(point);
        m_entityQueue.pop_front();
        // Long moves are waited in slices of at most a second.
        const int slices = static_cast<int>(std::ceil(cost));
        // A cost of 2.5 gives three waits of about 0.83 seconds; a cost of 0 gives none, and the
        // next command follows at once.
        for (int i = 0; i < slices; ++i) co_await engine::Wait::Seconds(cost / static_cast<float>(slices));
    }
    m_isPlaying = false;
}

float CmdComponent::RunCmd(const TimePoint& point) {
    MoveComponentPlus* mover = m_moveComponent.Get();
    if (!mover) return 0.0f;
    if (point.actionType == ActionType::Jump) {
        mover->Jump();
        return 0.0f;
    }
    if (point.actionType != ActionType::Move) return 0.0f;
    float cost = 0.0f;
    // The first Move costs a fixed 0.01 seconds; later ones cost what MoveTo returns.
    if (m_isFirstRun) {
        m_isFirstRun = false;
        mover->MoveTo(point.targetPos, true, false);
        if (GetSceneObject().CompareTag(kTagPlayer) && m_animation) m_animation->Play("Idle");
        cost = 0.01f;
    } else {
        cost = mover->MoveTo(point.targetPos, false, true);
    }
    if (point.rotation.y != 0.0f) mover->_RotateLeftRight(point.rotation.y);
    return cost;
}

ARMORY_COMPONENT(CmdComponent) {}

}  // namespace armory
