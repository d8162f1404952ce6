/*
 * Checks the rules around a battle one at a time: difficulty, sensitivity, the stored history, the
 * player's damage, the table checks and the start of an attempt. Several tests start the fixture's
 * battle, write PrefsStore values or BattleManager fields directly and then call the one method in
 * question, which spares them playing a level. The stored histories are comma-separated lists of
 * three, oldest first, and each result pushes the oldest entry out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/time/WallClock.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTables.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/ShootComponent.h"
#include "game/config/ActorData.h"
#include "game/config/CSLevelData.h"
#include "game/config/GunData.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/UserModel.h"
#include "tests/game/battle/BattleFixture.h"

namespace armory::test {
namespace {

using BattleManagerTest = BattleFixture;

// One stored history and what EnemyAILearn must make of it. A positive streak counts wins and a
// negative one losses; streakAfter is the manager's own count after the call.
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
    // Neighbouring rows change one thing to pin a limit: a gun of 5 against a recommended 5 is
    // good enough and 4 is not, and an oldest health of 30 is a close call while 31 is not. The
    // two Hard rows also set the streak back to 0. In the last row "90,x" cannot be read as a
    // history, so the result is Normal and the streak stays at 3.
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
    // All cases share one battle, so each must overwrite every input; otherwise values of the case
    // before would still count.
    StartBattle();
    BattleManager& battle = Battle();
    for (const DifficultyCase& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsStore::SetInt("ContinueWinTime", c.streak);
        // A case without a history gets middling values, which are neither close calls nor healthy
        // or quick wins.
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
    // Each of the last three guns was one level below what was required: 1 against 2, 2 against 3,
    // 3 against 4.
    PrefsStore::SetString("GunLevel", "1,2,3");
    PrefsStore::SetString("RequireGunLevel", "2,3,4");
    battle.m_curLevelId = "10011";
    battle.EnemyAILearn();
    EXPECT_EQ(battle.GetHardLevel(), HardLevel::Hard);
    battle.Win();
    // The hard level has set the streak of 3 back to 0, so this win makes it 1 rather than 4.
    EXPECT_EQ(PrefsStore::GetInt("ContinueWinTime"), 1);
    // The oldest entry, 1, drops out and the present gun's level, 1, joins at the end.
    EXPECT_EQ(PrefsStore::GetString("GunLevel"), "2,3,1");
}

TEST_F(BattleManagerTest, SensitivityMapsTheSettingOntoMinusFiveToFive) {
    StartBattle();
    // The rule is setting / 10 - 5, so 55 gives 0.5. Settings outside 0 to 100 are held at the
    // ends: 150 counts as 100 and -10 as 0.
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
    // A fresh history reads "1,1,1"; the loss drops the first entry and appends a health of 0.
    EXPECT_EQ(PrefsStore::GetString("LeaveBlood"), "1,1,0");
    EXPECT_EQ(PrefsStore::GetInt("ContinueWinTime"), -1);
    const std::string times = PrefsStore::GetString("PassTime");
    EXPECT_EQ(times.substr(0, 4), "1,1,");
    // The second from RunFor plus the two frames StartBattle runs, about 1.033. The tolerance is a
    // little more than one frame.
    EXPECT_NEAR(std::stod(times.substr(4)), 1.0 + 2.0 / 60.0, 0.02);
}

TEST_F(BattleManagerTest, TheGameOverOfOneAttemptIsPaidOnce) {
    StartBattle();
    int shown = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("Listener");
    Dispatcher::getInstance().AddObserver(listener, "GameOverShowView", [&shown](EventRecord*) { ++shown; });
    GameManager::Instance().GameOver(true);
    // A repeated call for the same attempt must neither announce a result nor advance the level; a
    // second advance would end at 10003.
    GameManager::Instance().GameOver(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(GameManager::Instance().GetCurrentLevelID(), 10002);
}

TEST_F(BattleManagerTest, UnderLevelledPlayerDamageIsATwentiethPerMissingLevelAndNeverZero) {
    // Level 10002: enemy health 200, recommended gun 3, our gun 1 → 200 / 40 = 5.
    GameManager::Instance().LoadPlayScene();
    ASSERT_TRUE(LevelModel::Instance().SetLevelByID(10002));
    StartBattle();
    // The gun is 3 - 1 = 2 levels short, and each missing level adds 20 to the divisor, hence the
    // 40.
    const auto* gun = Player()->GetComponent<ShootComponent>();
    EXPECT_EQ(gun->m_damage, 5);
    EXPECT_EQ(gun->m_headDamage, 5);
    // Level 10003: enemy health 10, recommended 5 → 10 / 80 would be 0.
    ASSERT_TRUE(LevelModel::Instance().SetLevelByID(10003));
    StartBattle();
    // Four missing levels give 10 / 80, which integer division makes 0; the result is raised to 1
    // so that the enemy can still be killed.
    EXPECT_EQ(Player()->GetComponent<ShootComponent>()->m_damage, 1);
    EXPECT_EQ(Player()->GetComponent<EntityStateComponent>()->GetHp(), 100);
}

}  // namespace
}  // namespace armory::test

namespace armory::test {
namespace {

TEST_F(BattleManagerTest, BattleTablesAreCheckedWhenABattleStarts) {
    // The %s takes the fire rate as text, so a case can put any value in the file.
    constexpr const char* kGun =
        "[G]\nGunID=\"G\"\nWeaponName=\"g\"\nWeaponLevel=1\nGunModel=\"m\"\nType=1\nShootTime=0.5\n"
        "Combo=1\nDamage=1\nMagazine=1\nFireRate=%s\nStability=0\n";
    // One wave row. The number serves as both section name and ID, so it is also the number that
    // appears in brackets in a fault.
    auto row = [](int n, const char* level, int round, int order) {
        return "[" + std::to_string(n) + "]\nID=\"" + std::to_string(n) + "\"\nLevelID=\"" + level +
               "\"\nRound=" + std::to_string(round) + "\nOrder=" + std::to_string(order) +
               "\nActorID=\"A\"\nPathID=1\n";
    };
    struct Case {
        const char* what;
        const char* fireRate;
        const char* actorGun;
        std::string waves;
        const char* fault;  // nullptr: the tables hold
    };
    // Each faulty case breaks one rule and holds to the others, so the expected message can come
    // from that rule alone. Within a level, rows must be sorted by round and then by order, and a
    // level's rows must stand together: 1, 2, 1 is refused.
    const Case cases[] = {
        {"sound tables", "5", "G", row(1, "1", 1, 1) + row(2, "1", 1, 2) + row(3, "2", 1, 1), nullptr},
        {"a gun that never fires", "0", "G", row(1, "1", 1, 1), "GunData.txt [G]: FireRate must be above 0"},
        {"an actor's unknown gun", "5", "X", row(1, "1", 1, 1),
         "ActorData.txt [A]: GunID \"X\" is not in GunData.txt"},
        {"a wave out of order", "5", "G", row(1, "1", 2, 1) + row(2, "1", 1, 3),
         "CSLevelData.txt [2]: round 1 order 3 comes after a later wave"},
        {"a level in two places", "5", "G", row(1, "1", 1, 1) + row(2, "2", 1, 1) + row(3, "1", 2, 1),
         "CSLevelData.txt [3]: the rows of level 1 are not together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char guns[512];
        std::snprintf(guns, sizeof guns, kGun, c.fireRate);
        // Comes first because it writes all four tables; the three calls below then replace the
        // ones under test.
        WriteTables(kTwoRounds);
        WriteRaw("GunData.txt", guns);
        WriteRaw("ActorData.txt",
                 std::string("[A]\nActorID=\"A\"\nActorModel=0\nGunID=\"") + c.actorGun + "\"\nBomb=0\n");
        WriteRaw("CSLevelData.txt", c.waves);
        // The tables are read from the files at this point, so each case sees what it has just
        // written.
        const auto fault = BattleTables::Check(ActorData("ActorData.txt"), GunData("GunData.txt"),
                                               CSLevelData("CSLevelData.txt"));
        // With value_or, a fault that was expected but not found shows up as "none" instead of
        // reading an empty optional. In the other branch *fault is evaluated only when the check
        // fails, which means there is a value.
        if (c.fault)
            EXPECT_EQ(fault.value_or("none"), c.fault);
        else
            EXPECT_FALSE(fault) << *fault;
    }
}

TEST_F(BattleManagerTest, AReplayFromTheBattleKeepsTheTimeTheFirstAttemptStarted) {
    StartBattle();
    const auto started = GameManager::Instance().loadPlaySceneTime;
    ASSERT_TRUE(started);
    // The wall clock is manual, so without this step all the start times would be equal and the
    // last check could not tell a new attempt from the old one.
    engine::WallClock::Main().Advance(90.0);
    GameManager::Instance().LoadPlayScene();
    EXPECT_EQ(GameManager::Instance().loadPlaySceneTime, started);
    // Going home ends the attempt, so the next LoadPlayScene records a new start, 90 seconds after
    // the first.
    m_Engine.Scenes().LoadScene(GameManager::kHomeScene);
    Frames(1);
    GameManager::Instance().LoadPlayScene();
    EXPECT_NE(GameManager::Instance().loadPlaySceneTime, started);
}

TEST_F(BattleManagerTest, FirstBloodIsAnEnemyThePlayerKills) {
    StartBattle();
    // The enemy comes in with its wave, so the test waits for it instead of expecting it in the
    // first frame.
    ASSERT_TRUE(RunUntil([this] { return FirstEnemy() != nullptr; }, 2.0));
    engine::SceneObject& enemy = *FirstEnemy();
    DamageArgs byEnemy;
    // An enemy as its own attacker: a hit, but not by the player, so the first-blood flag must
    // stay set.
    byEnemy.attackGo = &enemy;
    byEnemy.damageGo = &enemy;
    GameManager::Instance().Damage(byEnemy);
    EXPECT_TRUE(UserModel::Instance().FirstBoold());
    // Copies the event and changes the attacker alone, so the attacker is what makes the
    // difference.
    DamageArgs byPlayer = byEnemy;
    byPlayer.attackGo = Player();
    GameManager::Instance().Damage(byPlayer);
    EXPECT_FALSE(UserModel::Instance().FirstBoold());
}

}  // namespace
}  // namespace armory::test
