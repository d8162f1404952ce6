#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"

namespace engine {
class Animator;
}

namespace armory {

class CmdComponent;
class HealthComponent;
class MoveComponentPlus;
class ShootComponent;

// An enemy's behaviour while it lives: animation variants on its walk, random crouches while it
// stands, and a few times a second a look for the player to shoot at. Where it goes is the
// timeline's business.
class EnemyAIComponent : public engine::Component {
public:
    static constexpr float kVariantSeconds = 2.5f;
    static constexpr float kSquatVariantSeconds = 3.0f;
    static constexpr float kIdleDecisionSeconds = 2.0f;
    static constexpr float kIdleSquatSeconds = 3.0f;

    void Start() override;
    void Update() override;

    void PlayAnimation(const std::string& name);
    void _Squat(bool isSquat);

    EnemyBehaviour m_behaviour = EnemyBehaviour::Normal;
    MoveType m_moveType = MoveType::None;
    float m_moveDt = 0.0f;
    float m_moveSubDt = 0.0f;
    bool m_doAction = false;
    float m_subIdleDt = 0.0f;
    float m_subSquatDt = 0.0f;
    bool m_isRunCmd = false;
    int m_shootCheckIndex = 3;

private:
    ARMORY_COMPONENT_ACCESS(EnemyAIComponent);
    bool Alive() const;
    void WalkingStep(float dt);
    void RepeatingVariant(float dt, const char* trigger);
    void IdleStep(float dt);
    void AttackStep();
    static int Draw();

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<MoveComponentPlus> m_moveComponent;
    engine::Ref<ShootComponent> m_shootComponent;
    engine::Ref<HealthComponent> m_healthComponent;
    engine::Ref<CmdComponent> m_cmdComponent;
    engine::Ref<engine::SceneObject> m_player;
};

}  // namespace armory
