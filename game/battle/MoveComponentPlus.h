#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace armory {

class HealthComponent;

// Every fighter's mover. It owns the logical position and applies four motions to the object
// each frame: a walk to a target at constant speed, a jump offset, a crouch offset and a timed
// turn. All turns are about the vertical axis. A dead fighter freezes.
class MoveComponentPlus : public engine::Component {
public:
    static constexpr float kCrouchDepth = -0.25f;
    static constexpr float kTurnDegreesPerSecond = 300.0f;
    static constexpr float kManualTurnLimit = 120.0f;
    static constexpr float kStepSoundDistance = 13.0f;
    static constexpr int kStepSoundFrames = 25;

    void Awake() override;
    void Update() override;

    // Starts a walk (returns its seconds) or, rightNow, places the fighter (returns 0.0001).
    float MoveTo(const engine::Vector3& target, bool rightNow, bool isNeedFaceTo);
    void Face2Target(const engine::Vector3& pos, bool rightNow, bool isNeedReset);
    void Couch(bool isNeedCouch);
    void Jump() { m_isNeedJump = true; }
    void Rotation(const engine::Vector3& rotation, bool rightNow);
    void _RotateLeftRight(float angle);
    // The player's own turn, within ±120° of where the last face left it; none while walking.
    void ControlleRotateLeftRight(float angle);
    bool GetHaveMoveToTarget() const { return !m_isNeedMove && !m_isNeedJump && !m_isNeedCouch; }
    bool IsMoving() const { return !GetHaveMoveToTarget(); }

    float m_moveSpeed = 1.0f;
    float m_jumpSpeed = 1.0f;
    float m_couchSpeed = 1.0f;
    float m_tempCouchSpeed = 1.0f;
    float m_gravity = 9.8f;
    engine::Vector3 m_move{0.0f};
    float m_jumpY = 0.0f;
    float m_couchY = 0.0f;
    float m_curRotateTime = 0.0f;
    float m_totalRotateTime = 0.0f;
    engine::Quaternion m_srcRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Degrees about the vertical axis, added to m_srcRotation over the turn.
    float m_targetRotation = 0.0f;
    bool m_isNeedMove = false;
    bool m_isNeedJump = false;
    bool m_isNeedCouch = false;
    bool m_isNeedRotate = false;
    bool m_isCouch = false;
    engine::Vector3 m_moveTarget{0.0f};
    float m_couchTarget = 0.0f;
    float m_controlleLeftRightAngle = 0.0f;
    float m_jumpTime = 0.0f;

private:
    ARMORY_COMPONENT_ACCESS(MoveComponentPlus);
    bool Alive() const;
    bool IsPlayer() const;
    void WalkStep(float dt);
    void JumpStep(float dt);
    void CrouchStep(float dt);
    void TurnStep(float dt);
    void ApplyPosition();
    void _ResetRotateLeftRight();

    engine::Ref<HealthComponent> m_healthComponent;
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace armory
