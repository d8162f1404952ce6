/*
 * Carries one level from loading to its verdict. Awake registers the instance, loads and checks
 * the tables, arms the player, rates the difficulty and builds the map, in that order, because
 * later steps read what earlier ones stored, such as the level ID and the gun levels. Start
 * reports the game start and launches a routine that sets the timeline going once the map is
 * there. Update keeps the clock, and Win or Faile moves the streak and saves the history that
 * EnemyAILearn reads in a later battle.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/ContentError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleHistory.h"
#include "game/battle/BattleTables.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/FighterKit.h"
#include "game/battle/GunHoldPose.h"
#include "game/battle/ShootComponent.h"
#include "game/battle/TimeLineManager.h"
#include "game/config/CSLevelData.h"
#include "game/core/EventArgs.h"
#include "game/core/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {

engine::Ref<BattleManager> s_Instance;

constexpr float kTimelineDelay = 0.1f;
// "Prefabs/Battle/Enemy_" + actor ID: the actor's own look, when the content has one.
constexpr const char* kActorLookPrefix = "Prefabs/Battle/Enemy_";

// Without a precision, std::to_chars writes the shortest text that reads back as the same float,
// and it ignores the locale. 12.5f becomes "12.5" with a point everywhere, so a decimal comma
// cannot split an entry of a comma-separated history list.
std::string DecimalText(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace

BattleManager* BattleManager::GetInstance() {
    return s_Instance.Get();
}

void BattleManager::Awake() {
    s_Instance = this;
    _InitLevelData();
    _InitPlayerData();
    EnemyAILearn();
    _CreateMap();
    SoundManager::Instance().PlayAudio("vo_go");
}

void BattleManager::OnDestroy() {
    // Clears the pointer only while it still names this object, so a manager that woke before this
    // one was destroyed stays registered.
    if (s_Instance == this) s_Instance = nullptr;
}

// Must run before the other steps: it fills the three table optionals, which the later methods
// dereference without a check, and m_curLevelId, which they use as the lookup key.
void BattleManager::_InitLevelData() {
    SetMainCameraVisible(false);
    // This 0 is also the default EnemyAILearn passes when it reads the stored streak.
    m_continueWinTime = 0;
    m_passTime = 0.0f;
    m_enemyNum = 0;
    m_curLevelId = std::to_string(GameManager::Instance().GetCurrentLevelID());
    m_levelConfigData.emplace("LevelConfigData.txt");
    m_actorData.emplace("ActorData.txt");
    m_gunData.emplace("GunData.txt");
    // The wave table is a temporary, needed here for the check alone. The check comes before the
    // first lookup in the tables.
    if (const auto fault = BattleTables::Check(*m_actorData, *m_gunData, CSLevelData("CSLevelData.txt")))
        engine::ContentError::Fail(*fault);
    m_recommendGunLevel = m_levelConfigData->GetRecommend(m_curLevelId);
    m_curLevelEnemyHp = m_levelConfigData->GetEnemyHP(m_curLevelId);
}

void BattleManager::_InitPlayerData() {
    const std::string gunId = std::to_string(GameManager::Instance().GetCurrentWeaponID());
    engine::Log::Info("gunId:{}", gunId);
    const int magazine = m_gunData->GetMagazine(gunId);
    const std::string model = m_gunData->GetGunModel(gunId);
    // Read ahead of the player check because EnemyAILearn and _SaveData use the gun level even
    // when no player is set.
    m_gunLevel = m_gunData->GetWeaponLevel(gunId);
    const int type = m_gunData->GetType(gunId);
    engine::SceneObject* player = m_player.Get();
    if (!player) return;
    FighterKit::Equip(*player);
    AttachGun(model, type);
    if (auto* state = player->GetComponent<EntityStateComponent>()) state->InitData(kPlayerHp, magazine);
    if (auto* gun = player->GetComponent<ShootComponent>()) gun->InitData(*m_gunData, gunId);
}

// Hangs the gun model under the player's weapon holder and poses it by model and type. The caller
// must have made sure that m_player is set. A missing holder or template is logged and leaves the
// player without a gun model, but the caller still sets up health, magazine and shooting.
void BattleManager::AttachGun(const std::string& model, int type) {
    engine::SceneObject* holder = m_player->FindChild(kWeaponHolder);
    const std::string path = "Guns/PlayerGun/" + model + "/Gun";
    const auto loaded = engine::Resources::LoadTemplate(path);
    if (!holder || !loaded) {
        engine::Log::Error("no gun {} for the player", path);
        return;
    }
    engine::SceneObject& gun = engine::Instantiate(*loaded.Value(), &holder->GetNode());
    gun.SetName("Gun");
    const GunHoldPose pose = GunHoldPose::For(model, type);
    gun.GetNode().SetLocalPosition(pose.position);
    gun.GetNode().SetLocalEulerAngles(pose.eulerDegrees);
}

// Picks the difficulty from the signed streak and entries 0 to 2 of the history lists. Levels
// below kFirstLateLevel can only drop to Simple, later ones can only rise to Hard, and the rest
// stay Normal.
void BattleManager::EnemyAILearn() {
    const int streak = PrefsStore::GetInt(BattleHistory::kContinueWinTime, m_continueWinTime);
    // The default of 50 meets neither health test below: the early one wants entry 0 at 30 or
    // less, the late one wants 90 or more throughout.
    const auto blood = BattleHistory::Read(BattleHistory::kLeaveBlood, "50,50,50");
    const auto times = BattleHistory::Read(BattleHistory::kPassTime, BattleHistory::kAppendDefault);
    const auto guns = BattleHistory::Read(BattleHistory::kGunLevel, BattleHistory::kAppendDefault);
    const auto required = BattleHistory::Read(BattleHistory::kRequireGunLevel, BattleHistory::kAppendDefault);
    const int level = std::stoi(m_curLevelId);
    // Win and Faile count on from this member, so without the copy each battle would store 1 or
    // -1.
    m_continueWinTime = streak;
    m_hardLevel = HardLevel::Normal;
    if (level < kFirstLateLevel) {
        const bool struggling = streak < -2;
        const bool breezing = streak > 2 && blood[0] <= 30 && blood[1] <= 90 && blood[2] <= 90;
        // Simple needs a gun at or above the recommended level, plus a streak of -3 or lower, or
        // one of 3 or more won with little health. With streak 3, health 25, 80, 90 gives Simple,
        // while 25, 95, 40 stays Normal because 95 is over 90.
        if (m_gunLevel >= m_recommendGunLevel && (struggling || breezing)) m_hardLevel = HardLevel::Simple;
        return;
    }
    if (streak <= 2) return;
    const auto all = [](const BattleHistory::Entries& e, auto test) {
        return std::all_of(e.begin(), e.end(), test);
    };
    const bool healthy = all(blood, [](double hp) { return hp >= 90; });
    const bool quick = all(times, [](double seconds) { return seconds <= 10.0; });
    const bool underGunned = guns[0] < required[0] && guns[1] < required[1] && guns[2] < required[2];
    // One of the three signs is enough. Pass times of 9.5, 10 and 8 seconds count as quick, since
    // 10 itself still passes; the guns are compared with the required level entry by entry.
    if (healthy || quick || underGunned) {
        m_hardLevel = HardLevel::Hard;
        // Restarts the count, so the next Hard takes three more net wins. The stored streak
        // changes only when _SaveData runs: a win in this level stores 1.
        m_continueWinTime = 0;
    }
}

// Maps 006 and 007 are scenes of their own, loaded next to the battle scene; other IDs name a
// template, so "012" loads "Maps/Map012". A filled m_additiveMap is what tells _PlayBG to wait for
// the scene.
void BattleManager::_CreateMap() {
    const std::string map = m_levelConfigData->GetMapID(m_curLevelId);
    if (map == "006" || map == "007") {
        m_additiveMap = map == "006" ? "MapBase" : "MapShip";
        engine::Engine::Current().Scenes().LoadScene(m_additiveMap, engine::LoadMode::Additive);
        engine::Log::Error(m_additiveMap);
        return;
    }
    const std::string path = "Maps/Map" + map;
    const auto loaded = engine::Resources::LoadTemplate(path);
    if (!loaded) {
        engine::Log::Error("no map {}", path);
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(*loaded.Value(), m_map ? &m_map->GetNode() : nullptr);
    // Position and rotation are overwritten, so the map sits at its parent's origin whatever
    // offset the template's root carries.
    copy.GetNode().SetLocalPosition(engine::Vector3(0.0f));
    copy.GetNode().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void BattleManager::Start() {
    GameStartArgs args;
    args.m_Camera = m_playerWeaponCamera;
    GameManager::Instance().GameStart(args);
    StartRoutine(_PlayBG());
}

engine::Routine BattleManager::_PlayBG() {
    co_await engine::Wait::Seconds(kTimelineDelay);
    // A map in a scene of its own must be there before its path points are looked up.
    if (!m_additiveMap.empty()) {
        auto loaded = [this] { return engine::Engine::Current().Scenes().FindScene(m_additiveMap) != nullptr; };
        // The wait has no time limit. For a scene that cannot be loaded it would never end, and
        // neither timeline nor music would start, hence the question first.
        if (engine::Engine::Current().Scenes().CanLoad(m_additiveMap)) co_await engine::Wait::Until(loaded);
    }
    if (auto* timeline = GetComponent<TimeLineManager>()) {
        timeline->InitTimeLine(m_curLevelId);
        timeline->StartTimeLine();
    }
    SoundManager::Instance().PlayBGM(m_levelConfigData->GetIsBoss(m_curLevelId) == 1 ? "BGM_BOSS" : "BGM_02");
}

void BattleManager::Update() {
    m_passTime += engine::Time::DeltaTime();
    // The turn is a fixed step per frame and not scaled by time: at 60 frames per second it adds
    // 0.03 each second.
    if (const auto& sky = engine::RenderSettings::Sky())
        sky->SetFloat("_Rotation", sky->GetFloat("_Rotation") + kSkyTurnPerFrame);
}

// With either object missing the answer is kFarAway, so IsNear2Player says no for every range
// below 9999.
float BattleManager::GetDistance2Player(const engine::SceneObject* obj) const {
    const engine::SceneObject* player = m_player.Get();
    if (!player || !obj) return kFarAway;
    return glm::length(player->GetNode().Position() - obj->GetNode().Position());
}

// Maps a setting of 0 to 100 onto -5 to 5 and clamps what lies outside: 50 gives 0, 75 gives 2.5,
// 130 gives 5 and -20 gives -5.
void BattleManager::SetSensitive(float value) {
    const float v = value / 10.0f;
    m_sensitive = v < 0.0f ? -5.0f : std::min(v, 10.0f) - 5.0f;
}

// DecreaseEnemyNum comes through here as well, so the game manager's count follows; the reset in
// _InitLevelData sets the field alone.
void BattleManager::SetEnemyNum(int n) {
    m_enemyNum = n;
    GameManager::Instance().UpdateEnemyNum(n);
}

void BattleManager::SetMainCameraVisible(bool visible) {
    if (m_mainCamera) m_mainCamera->SetActive(visible);
}

// Returns null, after a log entry, when the body cannot be loaded, so callers must check. The
// number in the name is raised before use and runs on across actors: actor 12 arriving first is
// "12_1", actor 15 after it "15_2".
engine::SceneObject* BattleManager::CreateEnemy(const std::string& infoId) {
    const engine::ResourcePath& body =
        m_actorData->GetActorModel(infoId) == 1 ? m_templateEnemy2 : m_templateEnemy1;
    // An actor may wear a look of its own (uniform, helmet, size) on the same body.
    engine::Resources::TemplatePtr look = engine::Resources::OptionalTemplate(kActorLookPrefix + infoId);
    // The shared body is loaded only for an actor without a look of its own.
    if (!look) {
        const auto loaded = engine::Resources::LoadTemplate(body.Path());
        if (!loaded) {
            engine::Log::Error("no enemy body {}", body.Path());
            return nullptr;
        }
        look = loaded.Value();
    }
    engine::SceneObject& enemy =
        engine::Instantiate(*look, m_enemyListLayer ? &m_enemyListLayer->GetNode() : nullptr);
    // Named by actor and arrival, so scripts and logs can tell them apart.
    enemy.SetName(infoId + "_" + std::to_string(++m_spawned));
    enemy.GetNode().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 2.1f));
    FighterKit::Equip(enemy);
    const int hp = m_levelConfigData->GetEnemyHP(m_curLevelId);
    const std::string gunId = m_actorData->GetGunID(infoId);
    const int bullets = m_gunData->GetMagazine(gunId);
    engine::Log::Info("gunid2:{}", gunId);
    // Health comes from the level, so all its enemies start equal; the magazine comes from the
    // actor's gun.
    if (auto* state = enemy.GetComponent<EntityStateComponent>()) state->InitData(hp, bullets);
    if (auto* gun = enemy.GetComponent<ShootComponent>()) gun->InitData(*m_gunData, gunId);
    return &enemy;
}

void BattleManager::Win() {
    // Decided already, or left from the settings page.
    if (GameManager::Instance().LevelOver()) return;
    // Raised before _SaveData, which writes it. The streak moves by one and does not restart: a
    // win at -3 gives -2.
    m_continueWinTime += 1;
    _SaveData(true);
    GameManager::Instance().GameOver(true);
    engine::Log::Info("Level:win");
}

// Takes one off the streak, so a loss after three wins leaves 2, which no longer passes the "more
// than 2" tests in EnemyAILearn.
void BattleManager::Faile() {
    if (GameManager::Instance().LevelOver()) return;
    m_continueWinTime -= 1;
    _SaveData(false);
    GameManager::Instance().GameOver(false);
    engine::Log::Info("Level:faile");
}

// Adds to all four lists in one call, which keeps entries with the same index about the same
// level; the comparison of guns with required levels relies on that.
void BattleManager::_SaveData(bool isWin) {
    PrefsStore::SetInt(BattleHistory::kContinueWinTime, m_continueWinTime);
    // A player already gone has no health left, and no negative health is stored.
    const EntityStateComponent* state = m_player ? m_player->GetComponent<EntityStateComponent>() : nullptr;
    // A loss is stored as 0, so a lost level among the entries read rules out the healthy test.
    const int hp = isWin && state ? std::max(state->GetHp(), 0) : 0;
    BattleHistory::Append(BattleHistory::kLeaveBlood, std::to_string(hp));
    BattleHistory::Append(BattleHistory::kPassTime, DecimalText(m_passTime));
    BattleHistory::Append(BattleHistory::kGunLevel, std::to_string(m_gunLevel));
    BattleHistory::Append(BattleHistory::kRequireGunLevel, std::to_string(m_recommendGunLevel));
}

// Registers only the references set in the scene; tables, counters and difficulty are filled at
// run time.
ARMORY_COMPONENT(BattleManager) {
    fields.Add("m_map", &BattleManager::m_map);
    fields.Add("m_player", &BattleManager::m_player);
    fields.Add("m_templateEnemy1", &BattleManager::m_templateEnemy1);
    fields.Add("m_templateEnemy2", &BattleManager::m_templateEnemy2);
    fields.Add("m_enemyListLayer", &BattleManager::m_enemyListLayer);
    fields.Add("m_playerWeaponCamera", &BattleManager::m_playerWeaponCamera);
    fields.Add("m_mainCamera", &BattleManager::m_mainCamera);
}

}  // namespace armory
