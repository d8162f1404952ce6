/*
 * Drives a living enemy frame by frame: a walking or a standing step, depending on whether its
 * commands are running, then a shooting check. Both steps are timed state machines that draw
 * numbers from 0 to 99. They share m_doAction: on the walk it asks for a trigger to be fired once,
 * while standing it means that the enemy is crouching. Start collects the sibling components, and
 * a missing one is skipped.
 */
#include "game/battle/EnemyAIComponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CmdComponent.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/MoveComponentPlus.h"
#include "game/battle/ShootComponent.h"

namespace armory {

void EnemyAIComponent::Start() {
    engine::SceneObject& self = GetSceneObject();
    m_animator = self.GetComponentInChildren<engine::Animator>(true);
    m_moveComponent = GetComponent<MoveComponentPlus>();
    m_shootComponent = GetComponent<ShootComponent>();
    m_healthComponent = GetComponent<HealthComponent>();
    m_cmdComponent = GetComponent<CmdComponent>();
    if (BattleManager* battle = BattleManager::GetInstance()) m_player = battle->GetPlayer();
    // Each enemy draws its own interval of 4 to 9 frames, which spreads the shooting checks of a
    // group over different frames.
    m_shootCheckIndex = engine::Random::Current().RangeInclusive(4, 9);
}

int EnemyAIComponent::Draw() {
    return engine::Random::Current().RangeInclusive(0, 99);
}

// An enemy without a health component counts as alive.
bool EnemyAIComponent::Alive() const {
    return !m_healthComponent || !m_healthComponent->IsDead();
}

void EnemyAIComponent::PlayAnimation(const std::string& name) {
    if (!Alive()) return;
    engine::Log::Info("PlayAnimation====={}", name);
    if (m_animator) m_animator->SetTrigger(name);
}

void EnemyAIComponent::_Squat(bool isSquat) {
    engine::Log::Info("m_animator.SetBool");
    if (m_animator) m_animator->SetBool("Squat", isSquat);
    if (m_moveComponent) m_moveComponent->Couch(isSquat);
}

void EnemyAIComponent::Update() {
    if (!Alive()) return;
    const float dt = engine::Time::DeltaTime();
    if (m_cmdComponent && m_cmdComponent->IsPlaying()) {
        m_isRunCmd = true;
        WalkingStep(dt);
    } else {
        // m_isRunCmd remembers the walk, so "Idle" is triggered once when the commands end and not
        // on every standing frame.
        if (m_isRunCmd) {
            m_isRunCmd = false;
            PlayAnimation("Idle");
        }
        IdleStep(dt);
    }
    AttackStep();
}

void EnemyAIComponent::WalkingStep(float dt) {
    if (m_behaviour != EnemyBehaviour::Normal) return;
    switch (m_moveType) {
        case MoveType::None: {
            // The timer is 0 only at the start of a plain stretch, so the trigger is not repeated
            // on each frame.
            if (m_moveDt <= 0.0f) PlayAnimation("Move");
            m_moveDt += dt;
            if (m_moveDt <= kVariantSeconds) break;
            const int r = Draw();
            m_doAction = true;
            m_moveDt = 0.0f;
            m_moveSubDt = 0.0f;
            // 0 to 50 keeps the normal walk, 51 to 75 jumps and 76 to 99 flips: 51, 25 and 24
            // chances in 100.
            m_moveType = r >= 76 ? MoveType::FlipMove : r <= 50 ? MoveType::NormalMove : MoveType::JumpMove;
            break;
        }
        case MoveType::NormalMove:
            if (m_doAction) {
                m_doAction = false;
                PlayAnimation("Move");
            }
            m_moveSubDt += dt;
            if (m_moveSubDt >= kVariantSeconds) m_moveType = MoveType::None;
            break;
        case MoveType::JumpMove:
            RepeatingVariant(dt, "Jump");
            break;
        case MoveType::FlipMove:
            RepeatingVariant(dt, "Flip");
            break;
        case MoveType::SquatMove:
            if (m_doAction) {
                m_doAction = false;
                _Squat(true);
                PlayAnimation("Move");
            }
            m_moveSubDt += dt;
            if (m_moveSubDt < kSquatVariantSeconds) break;
            if (Draw() <= 50) {
                m_doAction = true;
                m_moveSubDt = 0.0f;
            } else {
                _Squat(false);
                m_moveType = MoveType::None;
            }
            break;
    }
}

// Fires the trigger once, waits kVariantSeconds, then draws: 0 to 50 ends the variant, 51 to 99
// plays it again.
void EnemyAIComponent::RepeatingVariant(float dt, const char* trigger) {
    if (m_doAction) {
        m_doAction = false;
        PlayAnimation(trigger);
    }
    m_moveSubDt += dt;
    if (m_moveSubDt < kVariantSeconds) return;
    if (Draw() <= 50) {
        m_moveType = MoveType::None;
    } else {
        m_moveSubDt = 0.0f;
        m_doAction = true;
    }
}

// While crouched only the crouch timer runs, and the early return holds back the next decision.
// Standing, the enemy draws every kIdleDecisionSeconds and crouches on 51 to 99, 49 chances in
// 100.
void EnemyAIComponent::IdleStep(float dt) {
    if (m_doAction) {
        m_subSquatDt += dt;
        if (m_subSquatDt < kIdleSquatSeconds) return;
        _Squat(false);
        PlayAnimation("Idle");
        m_doAction = false;
    }
    m_subIdleDt += dt;
    if (m_subIdleDt < kIdleDecisionSeconds) return;
    if (Draw() > 50) {
        _Squat(true);
        PlayAnimation("Idle");
        m_doAction = true;
        m_subSquatDt = 0.0f;
    }
    m_subIdleDt = 0.0f;
}

void EnemyAIComponent::AttackStep() {
    // With an interval of 5 the check falls on frames 5, 10, 15. The test for 0 comes first
    // because the remainder by zero is undefined.
    if (m_shootCheckIndex <= 0 || engine::Time::FrameCount() % m_shootCheckIndex != 0) return;
    engine::SceneObject* player = m_player.Get();
    if (!player || !m_shootComponent || !m_shootComponent->CheckCanShoot(*player)) return;
    if (m_moveComponent) m_moveComponent->Face2Target(player->GetNode().Position(), true, false);
    m_shootComponent->Shoot();
}

ARMORY_COMPONENT(EnemyAIComponent) {}

}  // namespace armory
