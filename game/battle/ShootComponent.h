#pragma once

#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerMaskField.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Camera;
class ClipPlayer;
}  // namespace engine

namespace armory {

class EntityStateComponent;
class GunData;
class HealthComponent;
class PlayerControllerComponent;

// A fighter's gun: the fire interval, bursts, one straight ray per shot, ammunition, marks,
// tracers and flashes, shot and reload sounds, and hits handed to the target's health. There is
// no spread; enemies miss because only every third of their hits counts.
class ShootComponent : public engine::Component {
public:
    static constexpr float kPlayerAimDistance = 30.0f;
    static constexpr float kEnemyAimDistance = 100.0f;
    static constexpr float kShotRange = 120.0f;
    static constexpr float kSightRange = 100.0f;
    static constexpr float kPlayerReloadSeconds = 2.3f;
    static constexpr float kEnemyReloadSeconds = 1.0f;
    static constexpr float kNearShotDistance = 13.0f;
    static constexpr int kEnemyHitsPerEffect = 3;

    void Start() override;
    void Update() override;

    void InitData(const GunData& gunData, const std::string& gunId);
    void Shoot();
    bool CheckCanShoot(engine::SceneObject& target) const;
    bool CheckPlayerCanShoot() const;
    // The fighter the aiming ray meets first, if it meets one.
    engine::SceneObject* AimedFighter() const;
    void ReloadGun();
    void PlayAnimation(const std::string& name);

    // The aiming ray: from the muzzle towards the aim point.
    struct AimLine {
        engine::Vector3 origin{0.0f};
        engine::Vector3 direction{0.0f};
    };
    AimLine GetAimLine() const;

    engine::ResourcePath m_templateBulletEffect;
    engine::ResourcePath m_templateHole;
    engine::ResourcePath m_templateBlood;
    engine::ResourcePath m_templateGunFlash;
    engine::LayerMask m_layerMask = engine::LayerMask::Everything();

    int m_level = 0;
    int m_type = 1;
    float m_fireCd = 0.2f;
    float m_curFireCd = 0.2f;
    int m_oneTimeGeneralBulletNum = 1;
    float m_bulletGeneralRate = 10.0f;
    float m_stability = 0.3f;
    int m_damage = 10;
    int m_headDamage = 10;
    std::string m_gunModel;
    bool m_isReloading = false;
    int m_bulletNum = 0;
    int m_cntBullet = 0;
    bool m_isPlayer = false;

private:
    ARMORY_COMPONENT_ACCESS(ShootComponent);
    void Lookup();
    bool Alive() const;
    std::optional<engine::RaycastHit> CastAim() const;
    engine::Routine _ShootLogicPlus();
    void _GeneralOneBullet();
    void PlayShotSound();
    void LeaveMark(const engine::RaycastHit& hit, engine::SceneObject& target);
    void ShowTracer(const AimLine& line);
    void ShowFlash();
    engine::Routine PlayerReload();
    engine::Routine EnemyReload();
    void FinishReload();
    void SetAllowCameraBack(bool allow);
    engine::SceneObject* Spawn(const engine::ResourcePath& path, engine::SceneObject* parent, float lifetime);

    engine::Ref<engine::ClipPlayer> m_weaponAnimation;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::SceneObject> m_bulletLayer;
    engine::Ref<engine::SceneObject> m_shootPoint;
    engine::Ref<engine::SceneObject> m_weapon;
    engine::Ref<engine::Camera> m_weaponCamera;
    engine::Ref<PlayerControllerComponent> m_playerController;
    engine::Ref<EntityStateComponent> m_entityStateComponent;
    engine::Ref<HealthComponent> m_healthComponent;
};

}  // namespace armory
