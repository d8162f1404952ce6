#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Decimal.h"
#include "game/core/EventRecord.h"
#include "game/core/GameEnums.h"

namespace armory {

// The records that travel with broadcasts or are handed to a view when it opens. Field names are
// shared with the views and logs that read them.

// An image handle; a sprite's asset path until the UI layer has its own sprite type.
using SpriteRef = std::string;

// A gold amount to display.
struct GoldArgs : EventRecord {
    Decimal GoldNum;
};

// A new counter value (health, bullets).
struct ValueArgs : EventRecord {
    std::int32_t value = 0;
};

// Key code of a movement key: 119 (w), 115 (s), 97 (a), 100 (d).
struct ButtonArgs : EventRecord {
    std::int32_t button = 0;
};

struct TouchArgs : EventRecord {
    engine::Vector3 pos{0.0f};
    // Movement since the previous touch sample.
    engine::Vector3 deltaMove{0.0f};
};

// One hit: who was hit, health around the hit, and the two entities involved.
struct DamageArgs : EventRecord {
    bool isPlayer = false;
    std::int32_t HP = 0;
    std::int32_t damageBeforeHP = 0;
    std::int32_t damageLaterHP = 0;
    bool isHeadShot = false;
    engine::Ref<engine::SceneObject> damageGo;
    engine::Ref<engine::SceneObject> attackGo;
};

// An enemy appeared and needs an off-screen indicator.
struct EnemySpawnArgs : EventRecord {
    // The enemy's placement node.
    engine::Ref<engine::SceneObject> m_Enemy;
    // The object carrying the enemy's location component, until the battle code has that type.
    engine::Ref<engine::SceneObject> m_LocationComponent;
};

struct GameStartArgs : EventRecord {
    // The battle camera's and canvas's objects, until the engine has camera and canvas components.
    engine::Ref<engine::SceneObject> m_Camera;
    engine::Ref<engine::SceneObject> m_Canvas;
};

// The result of a level.
struct OverArgs : EventRecord {
    bool isWin = false;
    std::int32_t levelID = 0;
    bool isPassed = false;
    Decimal gold;
    bool isMax = false;
    std::int32_t diamond = 0;
    std::int32_t diamondBefore = 0;
    std::int32_t killNum = 0;
    std::int32_t timer = 0;
    std::string headShot;
    std::int32_t shenyuNum = 0;
};

// A level start/end log record; also announces a new player level.
struct LevelArgs : EventRecord {
    std::int32_t levelid = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t uesTime = 0;
    std::int32_t levelType = 0;
    std::string high;
};

// A milestone log record; str carries a level or task ID where there is one.
struct LoginArgs : EventRecord {
    LoginType loginType{};
    std::int32_t timer = 0;
    std::string str;
};

// A merge reached a gun never owned before.
struct NewWeaponArgs : EventRecord {
    std::int32_t m_From_WeaponID = 0;
    SpriteRef m_From_WeaponSprite;
    std::int32_t m_To_WeaponID = 0;
    SpriteRef m_To_WeaponSprite;
    std::function<void()> closeAction;
};

// A gift box was granted.
struct GetGetGiftBoxArgs : EventRecord {
    bool m_ShowFreeGunAni = false;
};

// Rewarded-video log record: showType is the step (offered, pressed, granted), obj the placement.
struct VideoLogArgs : EventRecord {
    std::int32_t showType = 0;
    std::int32_t obj = 0;
};

// Diamond log record: type 1 gained, 2 spent; sourceId says where.
struct DiamondLogArgs : EventRecord {
    std::int32_t type = 0;
    std::int32_t sourceId = 0;
    std::int32_t diamondNum = 0;
};

// Store funnel log record: type 1 opened, 2 product pressed, 3 bought.
struct BuyLogArgs : EventRecord {
    std::int32_t type = 0;
    std::int32_t sceneId = 0;
    std::int32_t shopId = 0;
};

// A completed purchase: product ID and price in dollars.
struct StoreArgs : EventRecord {
    std::int32_t shopId = 0;
    float amount = 0.0f;
};

// Safe box log record: type 1 unlocked, 2 opened (state says from which panel).
struct SafeBoxLogArgs : EventRecord {
    std::int32_t type = 0;
    std::int32_t state = 0;
    std::int32_t diamondNum = 0;
};

// Interstitial log record: showType 1 requested, 2 shown; sceneId 1 result screen, 2 home.
struct ShowInterstitalArgs : EventRecord {
    std::int32_t showType = 0;
    std::int32_t sceneId = 0;
};

// Merge log record; both fields carry the ID of the gun the merge produced.
struct GunLevelArgs : EventRecord {
    std::int32_t weaponID = 0;
    std::int32_t weaponLevel = 0;
};

// What the reward-received window shows.
struct AssetChangeArgs : EventRecord {
    std::int32_t m_ChangeNuml = 0;
    std::int32_t m_surplus = 0;
    AssetTypes m_AssetTypes{};
    AssetSource m_AssetSource{};
    AssetAddOrReduce m_AssetAddOrReduce{};
    // A gun or level ID.
    std::int32_t intValue = 0;
    // The amount, already formatted.
    std::string showNum;
    std::int32_t stamina = 0;
    std::int32_t diamond = 0;
    std::function<void()> closeAction;
};

// What the merge-upgrade reward window shows; only handed to the window, never broadcast.
struct HeChengUpArgs {
    std::int32_t currentWeaponID = 0;
    std::int32_t nextWeaponID = 0;
    SpriteRef currentWeaponSp;
    SpriteRef nextUpWeaponSp;
    std::function<void()> action;
};

// The lose screen's gun-trial offer.
struct TryGunArgs : EventRecord {
    std::int32_t id = 0;
    std::string des;
    SpriteRef trtGunSprite;
};

// The no-network page's two buttons.
struct NotNetArgs : EventRecord {
    std::function<void()> closeAction;
    std::function<void()> action;
};

struct MessageArgs : EventRecord {
    std::string message;
};

}  // namespace armory
