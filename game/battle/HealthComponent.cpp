/*
 * Takes a fighter from a bullet's hit point to its death. ResolveHit picks the damage, broadcasts
 * it and calls Hurt, which lowers the health held by EntityStateComponent and calls Die once it
 * reaches zero. The broadcast has to come before Hurt, since its figures are taken from the health
 * before the hit. Component lookups are done once and shared by the animation and damage paths.
 */
#include "game/battle/HealthComponent.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/LocationComponent.h"
#include "game/core/EventArgs.h"
#include "game/core/SoundManager.h"
#include "game/flow/GameManager.h"

namespace armory {

void HealthComponent::Start() {
    Lookup();
}

// Hurt and PlayAnimation call this too, so they work even when they run before Start. The flag is
// set whether or not the components were found, so the search is not repeated.
void HealthComponent::Lookup() {
    if (m_lookedUp) return;
    m_lookedUp = true;
    m_entityState = GetComponent<EntityStateComponent>();
    m_animator = GetSceneObject().GetComponentInChildren<engine::Animator>(true);
    m_animation = GetSceneObject().GetComponentInChildren<engine::ClipPlayer>(true);
}

EntityStateComponent* HealthComponent::State() const {
    return m_entityState ? m_entityState.Get() : GetComponent<EntityStateComponent>();
}

// A fighter without a state component counts as dead, which also stops its mover.
bool HealthComponent::IsDead() const {
    const EntityStateComponent* state = State();
    return !state || state->GetHp() <= 0;
}

HealthComponent* HealthComponent::OfHitObject(engine::SceneObject* hit) {
    return hit ? hit->GetComponentInParent<HealthComponent>() : nullptr;
}

void HealthComponent::DebugLog(std::string_view text) const {
    engine::Log::Info("{}--HealthComponent--{}", GetSceneObject().Name(), text);
}

void HealthComponent::PlayAnimation(const std::string& name) {
    Lookup();
    engine::Log::Info("PlayAnimation:{}", name);
    // The animator takes precedence; the clip player is the fallback and skips "Hit", so a hit
    // does not interrupt its current clip.
    if (m_animator)
        m_animator->SetTrigger(name);
    else if (m_animation && name != "Hit")
        m_animation->Play(name);
}

void HealthComponent::Hurt(bool isHead, int value) {
    Lookup();
    DebugLog("hurt");
    EntityStateComponent* state = State();
    // Hits on a body that is already dead stop here, so Die does not run again during the seconds
    // before the body is removed.
    if (!state || state->GetHp() <= 0) return;
    state->SetHp(state->GetHp() - value);
    if (state->GetHp() > 0) {
        if (m_animator) m_animator->SetTrigger("Hit");
        return;
    }
    Die(isHead);
}

void HealthComponent::Die(bool isHead) {
    if (m_animator) {
        m_animator->SetTrigger(isHead ? "HeadDead" : "Death");
        engine::Log::Info(isHead ? "HeadDeath=====================" : "Death=====================");
    }
    engine::SceneObject& self = GetSceneObject();
    BattleManager* battle = BattleManager::GetInstance();
    if (self.CompareTag(kTagEnemy)) {
        // The arrow goes at the moment of death, not when the body is removed two seconds later.
        if (LocationComponent* location = GetComponent<LocationComponent>()) location->Destroy();
        engine::Node& node = self.GetNode();
        node.SetPosition(node.Position() + engine::Vector3(0.0f, 0.1f, 0.0f));
        SoundManager& sound = SoundManager::Instance();
        sound.PlayAudio("npc_kill");
        if (battle) {
            battle->DecreaseEnemyNum();
            if (battle->GetDistance2Player(&self) <= kCryDistance)
                sound.PlayAudio(engine::Random::Current().Range(0, 2) == 0 ? "NPC_Death1" : "NPC_Death2");
        }
        engine::SceneObject::Destroy(&self, kEnemyBodySeconds);
        return;
    }
    if (battle) battle->SetMainCameraVisible(true);
    engine::SceneObject::Destroy(&self, kPlayerBodySeconds);
}

void HealthComponent::ResolveHit(engine::SceneObject& attacker, const engine::Vector3& hitPoint, int damage,
                                 int headDamage) {
    EntityStateComponent* state = State();
    if (!state) return;
    engine::SceneObject& self = GetSceneObject();
    // The height is measured in the fighter's own space, so it does not depend on where the
    // fighter stands or which way it faces.
    const bool isHead = self.GetNode().InverseTransformPoint(hitPoint).y > kHeadHeight;
    // An enemy's shot to the head does normal damage, yet isHead stays true for the broadcast and
    // the death animation.
    const int value = isHead && attacker.CompareTag(kTagPlayer) ? headDamage : damage;
    DamageArgs args;
    args.isPlayer = self.CompareTag(kTagPlayer);
    args.HP = state->GetTotalHp();
    args.damageBeforeHP = state->GetHp();
    // This can go below zero: 30 health and 50 damage give -20, which the health bar floors at 0.
    args.damageLaterHP = state->GetHp() - value;
    args.isHeadShot = isHead;
    args.damageGo = &self;
    args.attackGo = &attacker;
    GameManager::Instance().Damage(args);
    Hurt(isHead, value);
}

ARMORY_COMPONENT(HealthComponent) {}

}  // namespace armory
