/*
 * Fires a fighter's gun, for the player and for enemies, with m_isPlayer choosing between their
 * rules. InitData loads the gun's numbers and should run before Start, which picks the muzzle by
 * m_gunModel. Shoot checks life and m_curFireCd, then starts a burst routine; its bullets cast
 * rays along GetAimLine, and a hit that counts spends ammunition, plays effects and passes damage
 * to the target's health. An empty magazine ends the burst and starts a reload, and m_isReloading
 * holds bullets back until FinishReload clears it.
 */
#include "game/battle/ShootComponent.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/effects/Tracer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/config/GunData.h"
#include "game/core/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/model/Weapon.h"

namespace armory {

namespace {

constexpr const char* kWeaponPath = "Cameras/NormalCamera/Weapon";
constexpr const char* kShootPointPrefix = "Cameras/NormalCamera/Weapon/ShootPoint/WeaponShootPoint_";
constexpr const char* kEnemyShootPoint = "PosList/ShootPoint";
constexpr float kMarkSeconds = 1.0f;
constexpr float kTracerSeconds = 0.9f;
constexpr float kTracerLength = 60.0f;
constexpr float kFlashSeconds = 0.28f;
constexpr float kTiny = 0.00001f;

engine::Vector3 Unit(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length < kTiny ? engine::Vector3(0.0f) : v / length;
}

// A hit on something with health that is no longer alive counts as no hit at all.
bool HitsDeadBody(const HealthComponent* health, int below) {
    // Called with 1, so zero hit points is dead and one is alive; a target without health or state
    // is not a dead body.
    return health && health->State() && health->State()->GetHp() < below;
}

const char* ShotSound(int type) {
    switch (static_cast<WeaponType>(type)) {
        case WeaponType::Handgun:
            return "glock18";
        case WeaponType::Shotgun:
            return "shortgun";
        case WeaponType::Submachine:
            return "ump45-1";
        default:
            return "m4a1";
    }
}

}  // namespace

void ShootComponent::Lookup() {
    engine::SceneObject& self = GetSceneObject();
    m_isPlayer = self.CompareTag(kTagPlayer);
    m_playerController = GetComponent<PlayerControllerComponent>();
    m_entityStateComponent = GetComponent<EntityStateComponent>();
    m_healthComponent = GetComponent<HealthComponent>();
    m_weaponAnimation = self.GetComponentInChildren<engine::ClipPlayer>(true);
    m_animator = self.GetComponentInChildren<engine::Animator>(true);
}

void ShootComponent::InitData(const GunData& gunData, const std::string& gunId) {
    // The steps below need m_isPlayer and the state component, so the lookup is done here too and
    // doesn't depend on Start having run.
    Lookup();
    m_level = gunData.GetWeaponLevel(gunId);
    m_type = gunData.GetType(gunId);
    // m_curFireCd keeps the full interval even if m_fireCd is halved below, so the first shot
    // waits the table's time.
    m_fireCd = m_curFireCd = gunData.GetShootTime(gunId);
    m_oneTimeGeneralBulletNum = gunData.GetCombo(gunId);
    m_bulletGeneralRate = gunData.GetFireRate(gunId);
    m_stability = gunData.GetStability(gunId);
    m_damage = gunData.GetDamage(gunId);
    m_headDamage = 2 * m_damage;
    m_gunModel = gunData.GetGunModel(gunId);
    m_cntBullet = 0;

    BattleManager* battle = BattleManager::GetInstance();
    if (!battle) return;
    const int recommended = battle->GetRecommendGunLevel();
    if (m_isPlayer && m_level < recommended) {
        // A weaker gun than the level asks for needs 20 hits per missing level; never 0, or
        // a weak enemy could not be killed at all.
        const int reduced = battle->GetCurrneLevelEnemyHp() / ((recommended - m_level) * 20);
        m_damage = m_headDamage = std::max(reduced, 1);
    }
    const HardLevel hard = battle->GetHardLevel();
    if (hard == HardLevel::Simple || hard == HardLevel::Hard) {
        // One draw decides both bonuses: 0 raises hit points by half, 1 does that and halves the
        // fire interval, 2 halves the interval alone. 100 hit points become 150.
        const int r = engine::Random::Current().Range(0, 3);
        if (r == 1 || r == 2) m_fireCd *= 0.5f;
        if ((r == 0 || r == 1) && m_entityStateComponent)
            m_entityStateComponent->SetHp(
                static_cast<int>(static_cast<float>(m_entityStateComponent->GetHp()) * 1.5f));
    }
}

void ShootComponent::Start() {
    Lookup();
    engine::SceneObject& self = GetSceneObject();
    m_weapon = self.FindChild(kWeaponPath);
    if (!m_weapon) m_weapon = self.FindChild(kEnemyShootPoint);
    // The muzzle is searched from the specific to the general: the gun model's point, then the
    // player's Default, then PosList/ShootPoint. If none is found, GetAimLine starts at the
    // fighter's own position.
    m_shootPoint = self.FindChild(kShootPointPrefix + m_gunModel);
    if (!m_shootPoint && m_isPlayer)
        m_shootPoint = self.FindChild(std::string(kShootPointPrefix) + "Default");
    if (!m_shootPoint) m_shootPoint = self.FindChild(kEnemyShootPoint);
    m_bulletLayer = engine::SceneObject::FindByName("BulletLayer");
    if (m_isPlayer) m_weaponCamera = self.GetComponentInChildren<engine::Camera>(true);
}

void ShootComponent::Update() {
    if (m_curFireCd > 0.0f) m_curFireCd -= engine::Time::DeltaTime();
}

bool ShootComponent::Alive() const {
    return !m_healthComponent || !m_healthComponent->IsDead();
}

ShootComponent::AimLine ShootComponent::GetAimLine() const {
    const engine::Node& self = GetNode();
    AimLine line;
    line.origin = m_shootPoint ? m_shootPoint->GetNode().Position() : self.Position();
    engine::Vector3 aim;
    if (m_isPlayer && m_weaponCamera) {
        const engine::Node& camera = m_weaponCamera->GetNode();
        const engine::Vector3 c = Unit(camera.Forward());
        const engine::Vector3 body = self.Position();
        // The aim point lies 30 units from the body, at camera height plus 0.05: body (0, 0, 0),
        // camera height 1.6 and a level look along z give (0, 1.65, 30). The shot then runs from
        // the muzzle to that point.
        aim = engine::Vector3(body.x + kPlayerAimDistance * c.x,
                              camera.Position().y + 0.05f + kPlayerAimDistance * c.y,
                              body.z + kPlayerAimDistance * c.z);
    } else {
        const engine::Vector3 f = Unit(self.Forward());
        const engine::Vector3 body = self.Position();
        aim = engine::Vector3(body.x + kEnemyAimDistance * f.x, line.origin.y + kEnemyAimDistance * f.y,
                              body.z + kEnemyAimDistance * f.z);
    }
    line.direction = Unit(aim - line.origin);
    return line;
}

std::optional<engine::RaycastHit> ShootComponent::CastAim() const {
    const AimLine line = GetAimLine();
    return engine::Physics::RayCast(line.origin, line.direction, kShotRange, m_layerMask);
}

// The player needs an enemy that is not a dead body as the first hit; for other fighters anything
// but a dead body will do, scenery included.
bool ShootComponent::CheckPlayerCanShoot() const {
    const auto hit = CastAim();
    if (!hit || !hit->m_Object) return false;
    const HealthComponent* health = HealthComponent::OfHitObject(hit->m_Object.Get());
    if (HitsDeadBody(health, 1)) return false;
    if (m_isPlayer && !(health && health->GetSceneObject().CompareTag(kTagEnemy))) return false;
    return true;
}

engine::SceneObject* ShootComponent::AimedFighter() const {
    const auto hit = CastAim();
    HealthComponent* health = hit ? HealthComponent::OfHitObject(hit->m_Object.Get()) : nullptr;
    return health ? &health->GetSceneObject() : nullptr;
}

// A sight test that ignores where the fighter is facing: the ray runs from muzzle height above its
// position to 0.9 of that height above the target's. A height of 1.5 aims 1.35 above the target.
bool ShootComponent::CheckCanShoot(engine::SceneObject& target) const {
    const float h =
        m_shootPoint ? GetNode().InverseTransformPoint(m_shootPoint->GetNode().Position()).y : 1.0f;
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const engine::Vector3 origin = GetNode().Position() + h * up;
    const engine::Vector3 aim = target.GetNode().Position() + 0.9f * h * up;
    const engine::Vector3 direction = Unit(aim - origin);
    // The second ray is parallel and 0.1 higher, so a low obstacle that stops the first need not
    // hide the target.
    for (const engine::Vector3& from : {origin, origin + 0.1f * up}) {
        const auto hit = engine::Physics::RayCast(from, direction, kSightRange, m_layerMask);
        if (!hit || !hit->m_Object) continue;
        const HealthComponent* health = HealthComponent::OfHitObject(hit->m_Object.Get());
        const engine::SceneObject& struck = health ? health->GetSceneObject() : *hit->m_Object;
        // Tags are compared, not identities: another object with the target's tag in front also
        // counts as seen.
        if (struck.CompareTag(target.Tag())) return true;
    }
    return false;
}

void ShootComponent::Shoot() {
    engine::Log::Info("Shoot");
    // A dead fighter's finger does nothing.
    if (!Alive()) return;
    if (m_curFireCd > 0.0f) return;
    // The interval counts from the start of the burst, so a burst longer than m_fireCd can overlap
    // the next one.
    m_curFireCd = m_fireCd;
    engine::Log::Info("shoot=============");
    StartRoutine(_ShootLogicPlus());
}

void ShootComponent::SetAllowCameraBack(bool allow) {
    if (m_playerController) m_playerController->m_allowCameraBack = allow;
}

engine::Routine ShootComponent::_ShootLogicPlus() {
    engine::Log::Info("_ShootLogicPlus");
    engine::Log::Info("m_oneTimeGeneralBulletNum===={}", m_oneTimeGeneralBulletNum);
    if (m_isPlayer) SetAllowCameraBack(false);
    for (int i = 0; i < m_oneTimeGeneralBulletNum && !m_isReloading; ++i) {
        // Checked before each bullet, since the previous one may have spent the last round; a
        // fighter without a state component never runs dry.
        if (m_entityStateComponent && m_entityStateComponent->GetBulletNum() <= 0) {
            ReloadGun();
            break;
        }
        m_bulletNum += 1;
        _GeneralOneBullet();
        // A rate of 10 gives 0.1 s between bullets. The rate must be above zero, and the wait
        // follows the last bullet as well.
        co_await engine::Wait::Seconds(1.0f / m_bulletGeneralRate);
        m_bulletNum -= 1;
    }
    // Overlapping bursts share m_bulletNum, so a burst that ends while another is waiting on a
    // bullet finds it above zero and leaves the camera held.
    if (m_isPlayer && m_bulletNum <= 0) SetAllowCameraBack(true);
}

// Ammunition, sound and effects all come after the early returns, so a ray that meets nothing, a
// dead body or, for the player, anything but an enemy costs no round and makes no sound.
void ShootComponent::_GeneralOneBullet() {
    const AimLine line = GetAimLine();
    const auto hit = engine::Physics::RayCast(line.origin, line.direction, kShotRange, m_layerMask);
    if (!hit || !hit->m_Object) return;
    HealthComponent* health = HealthComponent::OfHitObject(hit->m_Object.Get());
    if (HitsDeadBody(health, 1)) return;
    engine::SceneObject& struck = health ? health->GetSceneObject() : *hit->m_Object;
    if (m_isPlayer) {
        if (!struck.CompareTag(kTagEnemy)) return;
        GameManager::Instance().Shake();
    } else {
        // Counts hits on scenery as well as on fighters and carries over between bursts: hits 1
        // and 2 end here, hit 3 goes on and spends one round.
        m_cntBullet += 1;
        if (m_cntBullet % kEnemyHitsPerEffect != 0) return;
    }
    if (m_entityStateComponent)
        m_entityStateComponent->SetBulletNum(m_entityStateComponent->GetBulletNum() - 1);
    PlayShotSound();
    if (!struck.CompareTag(kTagPlayer)) LeaveMark(*hit, struck);
    if (health) health->ResolveHit(GetSceneObject(), hit->m_Point, m_damage, m_headDamage);
    if (!m_isPlayer) ShowTracer(line);
    ShowFlash();
    if (m_playerController) m_playerController->CameraUp();
}

void ShootComponent::PlayShotSound() {
    SoundManager& sound = SoundManager::Instance();
    // With a clip player the sound follows the gun type. Without one, an enemy's sound depends on
    // distance: 13 units or less is near, and with no battle the far one plays.
    if (m_weaponAnimation) {
        m_weaponAnimation->Stop();
        m_weaponAnimation->Play("Shot");
        sound.PlayAudio(ShotSound(m_type));
        return;
    }
    if (m_isPlayer) return;
    const BattleManager* battle = BattleManager::GetInstance();
    const bool near = battle && battle->GetDistance2Player(&GetSceneObject()) <= kNearShotDistance;
    sound.PlayAudio(near ? "npc_shoot2" : "npc_shoot1");
}

// Returns null when the path is empty or the template doesn't load, so effects are optional. The
// copy is already scheduled for destruction, so callers must not keep the pointer beyond lifetime
// seconds.
engine::SceneObject* ShootComponent::Spawn(const engine::ResourcePath& path, engine::SceneObject* parent,
                                           float lifetime) {
    if (path.Empty()) return nullptr;
    const auto loaded = engine::Resources::LoadTemplate(path.Path());
    if (!loaded) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(*loaded.Value(), parent ? &parent->GetNode() : nullptr);
    engine::SceneObject::Destroy(&copy, lifetime);
    return &copy;
}

void ShootComponent::LeaveMark(const engine::RaycastHit& hit, engine::SceneObject& target) {
    const bool onEnemy = target.CompareTag(kTagEnemy);
    engine::SceneObject* mark =
        Spawn(onEnemy ? m_templateBlood : m_templateHole, m_bulletLayer.Get(), kMarkSeconds);
    if (!mark) return;
    engine::Node& node = mark->GetNode();
    // The small lift along the normal keeps the mark from flickering against the surface. The
    // position is set first because LookAt then turns the mark outwards from there.
    node.SetPosition(hit.m_Point + 0.001f * hit.m_Normal);
    node.LookAt(hit.m_Point + hit.m_Normal);
}

void ShootComponent::ShowTracer(const AimLine& line) {
    engine::SceneObject* tracer = Spawn(m_templateBulletEffect, m_bulletLayer.Get(), kTracerSeconds);
    if (!tracer) return;
    const engine::Vector3 from = line.origin + engine::Vector3(0.0f, 0.2f, 0.0f);
    tracer->GetNode().SetPosition(from);
    if (auto* streak = tracer->GetComponent<engine::Tracer>())
        streak->SetEnds(from, from + kTracerLength * line.direction);
}

void ShootComponent::ShowFlash() {
    engine::SceneObject* flash = Spawn(m_templateGunFlash, m_weapon.Get(), kFlashSeconds);
    // Drawn with the gun, by the camera that draws the gun.
    if (flash && m_weapon) flash->SetLayer(m_weapon->Layer());
}

void ShootComponent::ReloadGun() {
    // One reload at a time; a full magazine needs none.
    if (m_isReloading) return;
    if (m_entityStateComponent && m_entityStateComponent->IsBulletFull()) return;
    // Set before the routine starts, so a second call returns at once and running bursts stop at
    // their next check.
    m_isReloading = true;
    PlayAnimation("Reload");
    if (!m_playerController) {
        StartRoutine(EnemyReload());
        return;
    }
    GameManager::Instance().Reloading();
    StartRoutine(PlayerReload());
}

engine::Routine ShootComponent::EnemyReload() {
    co_await engine::Wait::Seconds(kEnemyReloadSeconds);
    FinishReload();
}

engine::Routine ShootComponent::PlayerReload() {
    const float t = kPlayerReloadSeconds;
    SoundManager& sound = SoundManager::Instance();
    if (static_cast<WeaponType>(m_type) == WeaponType::Handgun) {
        sound.PlayAudio("p228_clipout");
        // The three waits add up to t: with 2.3 s they are about 0.96, 0.96 and 0.38 s.
        co_await engine::Wait::Seconds(2.5f * t / 6.0f);
        sound.PlayAudio("p228_clipin");
        co_await engine::Wait::Seconds(2.5f * t / 6.0f);
        sound.PlayAudio("boltpull");
        co_await engine::Wait::Seconds(t / 6.0f);
    } else if (m_level >= 6 && m_level <= 8) {
        sound.PlayAudio("generic_shot_reload");
        co_await engine::Wait::Seconds(t);
    } else if (m_level >= 9 && m_level <= 30) {
        sound.PlayAudio("boxout");
        co_await engine::Wait::Seconds(t / 2.0f);
        sound.PlayAudio("boxin");
        co_await engine::Wait::Seconds(t / 2.0f);
    } else {
        co_await engine::Wait::Seconds(t);
    }
    FinishReload();
}

void ShootComponent::FinishReload() {
    // Rounds come back only when the wait is over, before the flag lets bullets be fired again.
    if (m_entityStateComponent) m_entityStateComponent->ResetBullet();
    m_isReloading = false;
}

void ShootComponent::PlayAnimation(const std::string& name) {
    // The clip player wins when both exist; with neither, the call does nothing.
    if (m_weaponAnimation)
        m_weaponAnimation->Play(name);
    else if (m_animator)
        m_animator->SetTrigger(name);
}

ARMORY_COMPONENT(ShootComponent) {
    fields.Add("m_templateBulletEffect", &ShootComponent::m_templateBulletEffect);
    fields.Add("m_templateHole", &ShootComponent::m_templateHole);
    fields.Add("m_templateBlood", &ShootComponent::m_templateBlood);
    fields.Add("m_templateGunFlash", &ShootComponent::m_templateGunFlash);
    fields.Add("m_layerMask", &ShootComponent::m_layerMask);
}

}  // namespace armory
