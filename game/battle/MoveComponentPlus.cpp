/*
 * Moves and turns a fighter from requests that set flags, which Update works off frame by frame.
 * The walk changes m_move, while jump and crouch keep separate height offsets; ApplyPosition adds
 * the three and overwrites the node's position. Code that wants to relocate a living fighter must
 * therefore go through MoveTo or m_move, not the node. Turning writes the node's rotation
 * directly, and the player's manual turn is tracked in its own angle so that it can be limited and
 * undone.
 */
#include "game/battle/MoveComponentPlus.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/HealthComponent.h"
#include "game/core/SoundManager.h"

namespace armory {

namespace {

const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
// Below this length a vector counts as zero, which avoids dividing by almost nothing.
constexpr float kTiny = 0.00001f;

// The horizontal part of v as a unit vector, zero when it has none.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    const float length = glm::length(v);
    return length < kTiny ? engine::Vector3(0.0f) : v / length;
}

engine::Vector3 Unit(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length < kTiny ? engine::Vector3(0.0f) : v / length;
}

engine::Quaternion Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

}  // namespace

void MoveComponentPlus::Awake() {
    m_move = GetNode().Position();
    m_healthComponent = GetComponent<HealthComponent>();
    m_animator = GetSceneObject().GetComponentInChildren<engine::Animator>(true);
}

// A fighter without a health component can still move.
bool MoveComponentPlus::Alive() const {
    return !m_healthComponent || !m_healthComponent->IsDead();
}

bool MoveComponentPlus::IsPlayer() const {
    return GetSceneObject().CompareTag(kTagPlayer);
}

void MoveComponentPlus::Update() {
    if (!Alive()) return;
    const float dt = engine::Time::DeltaTime();
    if (m_isNeedMove) WalkStep(dt);
    if (m_isNeedJump) JumpStep(dt);
    if (m_isNeedCouch) CrouchStep(dt);
    ApplyPosition();
    if (m_isNeedRotate) TurnStep(dt);
}

float MoveComponentPlus::MoveTo(const engine::Vector3& target, bool rightNow, bool isNeedFaceTo) {
    // Facing the target discards the player's manual angle. Without facing, the manual turn is
    // undone, so the player walks in the direction it had before.
    if (isNeedFaceTo)
        Face2Target(target, rightNow, IsPlayer());
    else if (IsPlayer())
        _ResetRotateLeftRight();
    // Set for instant moves as well: a walk still running then finds itself at its target and ends
    // on the next step.
    m_moveTarget = target;
    if (rightNow) {
        m_move = target;
        ApplyPosition();
        return 0.0001f;
    }
    m_isNeedMove = true;
    return glm::length(target - m_move) / m_moveSpeed;
}

void MoveComponentPlus::WalkStep(float dt) {
    const engine::Vector3 toTarget = m_moveTarget - m_move;
    const float remaining = glm::length(toTarget);
    const float step = m_moveSpeed * dt;
    // The last step snaps to the target instead of overshooting. This also covers a remaining
    // distance of 0, which would otherwise be a division by zero.
    m_move = remaining <= step ? m_moveTarget : m_move + toTarget / remaining * step;
    if (glm::length(m_moveTarget - m_move) <= 0.001f) m_isNeedMove = false;

    engine::SceneObject& self = GetSceneObject();
    if (self.CompareTag(kTagEnemy) && m_animator) {
        const engine::Vector3 f = Unit(GetNode().Forward());
        const engine::Vector3 d = Unit(m_moveTarget - GetNode().Position());
        const engine::Vector3 n = Unit(f - d);
        // The blend values carry no sign. Walking straight ahead gives SpeedY 1 and SpeedX 0;
        // walking square to the side gives 0 and about 0.71.
        m_animator->SetFloat("SpeedY", std::fabs(glm::dot(f, d)));
        m_animator->SetFloat("SpeedX", std::fabs(glm::dot(f, n)));
    }
    // The beat comes from the global frame count, so walking fighters step on the same frames.
    // Enemies are heard within 13 units, and not at all without a battle manager.
    if (engine::Time::FrameCount() % kStepSoundFrames != 0) return;
    const BattleManager* battle = BattleManager::GetInstance();
    const bool near =
        !self.CompareTag(kTagEnemy) || (battle && battle->GetDistance2Player(&self) <= kStepSoundDistance);
    if (near) SoundManager::Instance().PlayAudio("vo_step");
}

void MoveComponentPlus::JumpStep(float dt) {
    // Straight up and down again: the jump ends when the fall is as fast as the take-off.
    m_jumpTime += dt;
    // The flight lasts 2v/g: a take-off speed of 4.9 with gravity 9.8 gives 1 s and a peak of
    // 1.225 halfway. Without positive gravity the jump ends at once.
    const float end = m_gravity > 0.0f ? 2.0f * m_jumpSpeed / m_gravity : 0.0f;
    if (m_jumpTime >= end) {
        m_jumpTime = 0.0f;
        m_jumpY = 0.0f;
        m_isNeedJump = false;
        return;
    }
    m_jumpY = m_jumpSpeed * m_jumpTime - 0.5f * m_gravity * m_jumpTime * m_jumpTime;
}

void MoveComponentPlus::Couch(bool isNeedCouch) {
    if (isNeedCouch == m_isCouch) return;
    m_isNeedCouch = true;
    if (m_isCouch) {
        m_couchTarget = 0.0f;
        m_tempCouchSpeed = 2.0f * m_couchSpeed;
    } else {
        m_couchTarget = kCrouchDepth;
        m_tempCouchSpeed = m_couchSpeed;
    }
}

void MoveComponentPlus::CrouchStep(float dt) {
    const float step = m_tempCouchSpeed * dt;
    const float gap = m_couchTarget - m_couchY;
    m_couchY = std::fabs(gap) <= step ? m_couchTarget : m_couchY + (gap > 0.0f ? step : -step);
    if (std::fabs(m_couchTarget - m_couchY) > 0.001f) return;
    // Snapping to the exact target keeps rounding errors from piling up over repeated crouches.
    m_couchY = m_couchTarget;
    m_isNeedCouch = false;
    m_isCouch = !m_isCouch;
}

void MoveComponentPlus::ApplyPosition() {
    GetNode().SetPosition(m_move + kUp * (m_jumpY + m_couchY));
}

void MoveComponentPlus::Face2Target(const engine::Vector3& pos, bool rightNow, bool isNeedReset) {
    engine::Log::Info("FaceTarget===========");
    if (isNeedReset) m_controlleLeftRightAngle = 0.0f;
    engine::Node& node = GetNode();
    const engine::Vector3 t = Flat(pos - node.Position());
    if (rightNow) {
        // An instant face wins over a turn still running.
        m_isNeedRotate = false;
        if (t != engine::Vector3(0.0f)) node.LookAt(node.Position() + t);
        // The manual angle is put back on top of the new facing; after a reset it is 0 and nothing
        // happens.
        _RotateLeftRight(m_controlleLeftRightAngle);
        return;
    }
    m_srcRotation = node.Rotation();
    m_curRotateTime = 0.0f;
    const engine::Vector3 f = Flat(node.Forward());
    float yaw = 0.0f;
    if (f != engine::Vector3(0.0f) && t != engine::Vector3(0.0f)) {
        // Directly behind, within rounding, is a half turn to the right.
        if (glm::dot(f, t) < -0.99999f)
            yaw = 180.0f;
        else
            yaw = glm::degrees(std::atan2(glm::cross(f, t).y, glm::dot(f, t)));
    }
    // Turns run in the positive direction only: -90 degrees becomes 270 and takes 0.9 s at 300
    // degrees per second.
    if (yaw < 0.0f) yaw += 360.0f;
    m_targetRotation = yaw;
    m_totalRotateTime = yaw / kTurnDegreesPerSecond;
    m_isNeedRotate = true;
}

void MoveComponentPlus::TurnStep(float dt) {
    m_curRotateTime += dt;
    float p = m_totalRotateTime > 0.0f ? m_curRotateTime / m_totalRotateTime : 1.0f;
    if (p >= 1.0f) {
        p = 1.0f;
        m_isNeedRotate = false;
    }
    // Each frame is computed from the rotation at the start, so no error builds up, and other
    // rotations made during the turn are overwritten.
    GetNode().SetRotation(Yaw(m_targetRotation * p) * m_srcRotation);
}

// Only an immediate turn about the vertical axis has an effect; other components and timed
// requests are ignored.
void MoveComponentPlus::Rotation(const engine::Vector3& rotation, bool rightNow) {
    if (rotation.y != 0.0f && rightNow) _RotateLeftRight(rotation.y);
}

void MoveComponentPlus::_RotateLeftRight(float angle) {
    if (angle == 0.0f) return;
    engine::Node& node = GetNode();
    node.SetRotation(Yaw(angle) * node.Rotation());
}

void MoveComponentPlus::_ResetRotateLeftRight() {
    if (std::fabs(m_controlleLeftRightAngle) < 0.0001f) return;
    _RotateLeftRight(-m_controlleLeftRightAngle);
    m_controlleLeftRightAngle = 0.0f;
}

void MoveComponentPlus::ControlleRotateLeftRight(float angle) {
    // While walking the limit is 0, so a call turns any remaining manual angle back. Standing at
    // 100 degrees, a request for 30 is cut to 20 to stop at 120.
    const float limit = m_isNeedMove ? 0.0f : kManualTurnLimit;
    if (m_controlleLeftRightAngle + angle < -limit)
        angle = -limit - m_controlleLeftRightAngle;
    else if (m_controlleLeftRightAngle + angle > limit)
        angle = limit - m_controlleLeftRightAngle;
    m_controlleLeftRightAngle += angle;
    _RotateLeftRight(angle);
}

ARMORY_COMPONENT(MoveComponentPlus) {
    fields.Add("m_moveSpeed", &MoveComponentPlus::m_moveSpeed);
    fields.Add("m_jumpSpeed", &MoveComponentPlus::m_jumpSpeed);
    fields.Add("m_couchSpeed", &MoveComponentPlus::m_couchSpeed);
    fields.Add("m_gravity", &MoveComponentPlus::m_gravity);
}

}  // namespace armory
