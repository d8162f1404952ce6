#include <gtest/gtest.h>

#include <string>

#include "game/battle/BattleManager.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/ShootComponent.h"
#include "game/core/Dispatcher.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PrefsStore.h"
#include "tests/game/battle/BattleFixture.h"

namespace armory::test {
namespace {

using BattleManagerTest = BattleFixture;

struct DifficultyCase {
    const char* what;
    const char* level;
    int streak;
    const char* leaveBlood;  // nullptr: nothing stored
    const char* passTime;
    int gunLevel;
    int recommended;
    HardLevel expected;
    int streakAfter;
};

TEST_F(BattleManagerTest, DifficultyFollowsTheStoredHistory) {
    const DifficultyCase cases[] = {
        {"first level ever", "10001", 0, nullptr, nullptr, 1, 1, HardLevel::Normal, 0},
        {"losing streak, gun good enough", "10003", -3, nullptr, nullptr, 5, 5, HardLevel::Simple, -3},
        {"losing streak, gun too weak", "10003", -3, nullptr, nullptr, 4, 5, HardLevel::Normal, -3},
        {"winning streak, close calls", "10003", 3, "30,90,90", nullptr, 1, 1, HardLevel::Simple, 3},
        {"winning streak, oldest not close", "10003", 3, "31,90,90", nullptr, 1, 1, HardLevel::Normal, 3},
        {"late level, healthy winner", "10011", 3, "90,95,100", nullptr, 1, 1, HardLevel::Hard, 0},
        {"late level, quick winner", "10011", 3, "10,10,10", "9.5,10,3", 1, 1, HardLevel::Hard, 0},
        {"late level, streak 2", "10011", 2, "90,95,100", "1,1,1", 1, 1, HardLevel::Normal, 2},
        {"late level, broken history", "10011", 3, "90,x", "20,20,20", 1, 1, HardLevel::Normal, 3},
    };
    StartBattle();
    BattleManager& battle = Battle();
    for (const DifficultyCase& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsStore::SetInt("ContinueWinTime", c.streak);
        PrefsStore::SetString("LeaveBlood", c.leaveBlood ? c.leaveBlood : "50,50,50");
        PrefsStore::SetString("PassTime", c.passTime ? c.passTime : "20,20,20");
        battle.m_curLevelId = c.level;
        battle.m_gunLevel = c.gunLevel;
        battle.m_recommendGunLevel = c.recommended;
        battle.EnemyAILearn();
        EXPECT_EQ(battle.GetHardLevel(), c.expected);
        EXPECT_EQ(battle.m_continueWinTime, c.streakAfter);
    }
}

TEST_F(BattleManagerTest, UnderGunnedLateLevelsAreHardAndTheStreakRestarts) {
    StartBattle();
    BattleManager& battle = Battle();
    PrefsStore::SetInt("ContinueWinTime", 3);
    PrefsStore::SetString("GunLevel", "1,2,3");
    PrefsStore::SetString("RequireGunLevel", "2,3,4");
    battle.m_curLevelId = "10011";
    battle.EnemyAILearn();
    EXPECT_EQ(battle.GetHardLevel(), HardLevel::Hard);
    battle.Win();
    EXPECT_EQ(PrefsStore::GetInt("ContinueWinTime"), 1);
    EXPECT_EQ(PrefsStore::GetString("GunLevel"), "2,3,1");
}

TEST_F(BattleManagerTest, SensitivityMapsTheSettingOntoMinusFiveToFive) {
    StartBattle();
    const std::pair<float, float> cases[] = {{0, -5}, {50, 0}, {100, 5}, {150, 5}, {-10, -5}, {55, 0.5f}};
    for (const auto& [setting, expected] : cases) {
        Battle().SetSensitive(setting);
        EXPECT_FLOAT_EQ(Battle().GetSensitive(), expected) << setting;
    }
}

TEST_F(BattleManagerTest, ALossAppendsZeroHealthAndTheLevelsLength) {
    StartBattle();
    RunFor(1.0);
    Battle().Faile();
    EXPECT_EQ(PrefsStore::GetString("LeaveBlood"), "1,1,0");
    EXPECT_EQ(PrefsStore::GetInt("ContinueWinTime"), -1);
    const std::string times = PrefsStore::GetString("PassTime");
    EXPECT_EQ(times.substr(0, 4), "1,1,");
    EXPECT_NEAR(std::stod(times.substr(4)), 1.0 + 2.0 / 60.0, 0.02);
}

TEST_F(BattleManagerTest, TheGameOverOfOneAttemptIsPaidOnce) {
    StartBattle();
    int shown = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("Listener");
    Dispatcher::getInstance().AddObserver(listener, "GameOverShowView", [&shown](EventRecord*) { ++shown; });
    GameManager::Instance().GameOver(true);
    GameManager::Instance().GameOver(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(GameManager::Instance().GetCurrentLevelID(), 10002);
}

TEST_F(BattleManagerTest, UnderLevelledPlayerDamageIsATwentiethPerMissingLevelAndNeverZero) {
    // Level 10002: enemy health 200, recommended gun 3, our gun 1 → 200 / 40 = 5.
    GameManager::Instance().LoadPlayScene();
    ASSERT_TRUE(LevelModel::Instance().SetLevelByID(10002));
    StartBattle();
    const auto* gun = Player()->GetComponent<ShootComponent>();
    EXPECT_EQ(gun->m_damage, 5);
    EXPECT_EQ(gun->m_headDamage, 5);
    // Level 10003: enemy health 10, recommended 5 → 10 / 80 would be 0.
    ASSERT_TRUE(LevelModel::Instance().SetLevelByID(10003));
    StartBattle();
    EXPECT_EQ(Player()->GetComponent<ShootComponent>()->m_damage, 1);
    EXPECT_EQ(Player()->GetComponent<EntityStateComponent>()->GetHp(), 100);
}

}  // namespace
}  // namespace armory::test
