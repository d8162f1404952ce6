#include "game/battle/FighterKit.h"

#include "engine/assets/ContentError.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/CmdComponent.h"
#include "game/battle/EnemyAIComponent.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/LocationComponent.h"
#include "game/battle/MoveComponentPlus.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/battle/ShootComponent.h"

namespace armory {

namespace {

template <class T>
T& Ensure(engine::SceneObject& body) {
    if (T* present = body.GetComponent<T>()) return *present;
    return body.AddComponent<T>();
}

}  // namespace

void FighterKit::Equip(engine::SceneObject& body) {
    const bool isPlayer = body.CompareTag(kTagPlayer);
    // The order matters: each part finds the ones before it when it wakes.
    Ensure<EntityStateComponent>(body);
    Ensure<HealthComponent>(body);
    if (!body.GetComponent<MoveComponentPlus>())
        body.AddComponent<MoveComponentPlus>().m_moveSpeed = isPlayer ? kPlayerMoveSpeed : kEnemyMoveSpeed;
    Ensure<CmdComponent>(body);
    if (isPlayer) Ensure<PlayerControllerComponent>(body);
    if (!body.GetComponent<ShootComponent>()) {
        ShootComponent& gun = body.AddComponent<ShootComponent>();
        gun.m_layerMask = engine::LayerMask::GetMask({"Default", "Map", isPlayer ? "Enemy" : "Player"});
        gun.m_templateHole = engine::ResourcePath("Effects/BulletHole");
        gun.m_templateBlood = engine::ResourcePath("Effects/Blood");
        gun.m_templateGunFlash = engine::ResourcePath("Effects/MuzzleFlash");
        if (!isPlayer) gun.m_templateBulletEffect = engine::ResourcePath("Effects/Tracer");
    }
    if (!isPlayer) {
        Ensure<EnemyAIComponent>(body);
        // Points the HUD's edge arrow at the enemy while it is out of view.
        Ensure<LocationComponent>(body);
    }
    // A fighter that cannot walk would hold its wave, and the level, for ever.
    if (body.GetComponent<MoveComponentPlus>()->m_moveSpeed <= 0.0f)
        engine::ContentError::Fail(body.Name() + ": MoveComponentPlus m_moveSpeed must be above 0");
}

}  // namespace armory
