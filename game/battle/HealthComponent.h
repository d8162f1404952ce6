#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace armory {

class EntityStateComponent;

// Applies damage to a fighter and carries out its death: the death animation, the enemy count,
// the cries, the body's removal, and for the player the switch back to the scene's main camera.
class HealthComponent : public engine::Component {
public:
    static constexpr float kHeadHeight = 1.2f;
    static constexpr float kEnemyBodySeconds = 2.0f;
    static constexpr float kPlayerBodySeconds = 0.3f;
    static constexpr float kCryDistance = 13.0f;

    void Start() override;

    bool IsDead() const;
    void Hurt(bool isHead, int value);
    void PlayAnimation(const std::string& name);
    void DebugLog(std::string_view text) const;

    // A shot of attacker's gun met this fighter at hitPoint (world): the headshot test, the
    // broadcast of the damage and the hurt. Head damage counts only for the player's shots.
    void ResolveHit(engine::SceneObject& attacker, const engine::Vector3& hitPoint, int damage,
                    int headDamage);

    // The fighter a collider belongs to: colliders sit on body parts below it.
    static HealthComponent* OfHitObject(engine::SceneObject* hit);

    EntityStateComponent* State() const;

private:
    ARMORY_COMPONENT_ACCESS(HealthComponent);
    void Lookup();
    void Die(bool isHead);

    engine::Ref<EntityStateComponent> m_entityState;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::ClipPlayer> m_animation;
    bool m_lookedUp = false;
};

}  // namespace armory
