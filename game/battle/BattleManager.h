#pragma once

#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"
#include "game/config/ActorData.h"
#include "game/config/GunData.h"
#include "game/config/LevelConfigData.h"

namespace armory {

// The controller of one shooting level: it reads the battle tables, arms the player, picks the
// level's difficulty from the history of the last levels, builds the map, starts the timeline,
// spawns the enemies the timeline asks for and, when the level is decided, stores the history
// and hands the outcome to the game manager.
class BattleManager : public engine::Component {
public:
    static constexpr const char* kWeaponHolder = "Cameras/NormalCamera/Weapon";
    static constexpr int kPlayerHp = 100;
    static constexpr int kFirstLateLevel = 10011;
    static constexpr float kFarAway = 9999.0f;
    static constexpr float kSkyTurnPerFrame = 0.0005f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The level being played; null outside the battle.
    static BattleManager* GetInstance();

    int GetRecommendGunLevel() const { return m_recommendGunLevel; }
    int GetCurrneLevelEnemyHp() const { return m_curLevelEnemyHp; }
    float GetDistance2Player(const engine::SceneObject* obj) const;
    bool IsNear2Player(const engine::SceneObject* obj, float howFar) const {
        return howFar >= GetDistance2Player(obj);
    }
    void SetSensitive(float value);
    float GetSensitive() const { return m_sensitive; }
    void SetEnemyNum(int n);
    void DecreaseEnemyNum() { SetEnemyNum(m_enemyNum - 1); }
    int GetEnemyNum() const { return m_enemyNum; }
    engine::SceneObject* GetPlayer() const { return m_player.Get(); }
    HardLevel GetHardLevel() const { return m_hardLevel; }
    void SetMainCameraVisible(bool visible);
    engine::SceneObject* GetMainCamera() const { return m_mainCamera.Get(); }
    engine::SceneObject* CreateEnemy(const std::string& infoId);
    void Win();
    void Faile();

    // The difficulty from the stored history; public so that the rule can be checked alone.
    void EnemyAILearn();

    // Set on the scene object in the scene.
    engine::Ref<engine::SceneObject> m_map;
    engine::Ref<engine::SceneObject> m_player;
    engine::ResourcePath m_templateEnemy1;
    engine::ResourcePath m_templateEnemy2;
    engine::Ref<engine::SceneObject> m_enemyListLayer;
    engine::Ref<engine::SceneObject> m_playerWeaponCamera;
    engine::Ref<engine::SceneObject> m_mainCamera;

    std::optional<LevelConfigData> m_levelConfigData;
    std::optional<ActorData> m_actorData;
    std::optional<GunData> m_gunData;
    int m_gunLevel = 0;
    int m_enemyNum = 0;
    std::string m_curLevelId = "10002";
    int m_continueWinTime = 0;
    float m_passTime = 0.0f;
    HardLevel m_hardLevel = HardLevel::Normal;
    float m_sensitive = 0.0f;
    int m_recommendGunLevel = 0;
    int m_curLevelEnemyHp = 0;

private:
    ARMORY_COMPONENT_ACCESS(BattleManager);
    void _InitLevelData();
    void _InitPlayerData();
    void _CreateMap();
    void AttachGun(const std::string& model, int type);
    engine::Routine _PlayBG();
    void _SaveData(bool isWin);

    std::string m_additiveMap;
    int m_spawned = 0;
};

}  // namespace armory
