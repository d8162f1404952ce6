/*
 * Checks the list of levels and the player's progress through it. The model is built from a small
 * config table and a key-value store on the first use after the singletons are reset, so the tests
 * change the store, reset, and look at the model that results. Progress lives under keys that end
 * in the level's ID, with the locked and complete flags stored as "true" or "false". The current
 * level is not stored: on start it is worked out from the furthest unlocked one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/LevelModel.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

// Five levels whose record IDs are listed out of order; level n plays map "00n" with trial gun n.
std::string LevelTable() {
    std::string text;
    // Out of order on purpose: the tests expect the list sorted by ID, which a table already in
    // order could not show.
    for (const int n : {3, 1, 5, 2, 4}) {
        const std::string id = std::to_string(10000 + n);
        // The fixed "00" gives three-digit map names only while n stays below 10.
        text += "[" + id + "]\nLevelID=\"" + id + "\"\nMapID=\"00" + std::to_string(n) +
                "\"\nEnemyHP=100\nRecommend=1\nTryGun=" + std::to_string(n) + "\nIsBoss=0\n\n";
    }
    return text;
}

class LevelModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first and the table and store follow, so the model created later in a
        // test reads this test's data.
        SingletonRegistry::ResetAll();
        // Log checks then see only lines written by the current test.
        engine::Log::ClearMemory();
        m_Data.WriteTable("LevelConfigData.txt", LevelTable());
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
    }
    // Runs before the members below are destroyed, so no singleton is left using the store or the
    // engine.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // A new run of the app on the same save, with only what reached the file.
    void Relaunch() {
        // The step writes pending changes to the file, and Abandon drops whatever is still
        // unwritten. The model goes in between, so the next access rebuilds it from the reopened
        // file.
        m_Engine.StepFixed();
        SingletonRegistry::ResetAll();
        m_Store.Abandon();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
    }

    static int CurrentID() { return LevelModel::Instance().CurrentLevel().ID(); }

    // Members are destroyed in reverse order: the engine goes before the store it points to, and
    // the store before the folder that holds its file.
    test::TestDataFolder m_Data;
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(LevelModelTest, NewPlayerStartsOnTheFirstLevelUnlocked) {
    const LevelModel& model = LevelModel::Instance();
    ASSERT_EQ(model.LevelCount(), 5);
    EXPECT_TRUE(engine::Log::Contains("LevelModel__5"));
    for (int n = 1; n <= 5; ++n) {
        // Level n sits at index n - 1 although the table lists 3 first.
        const Level& level = model.LevelList()[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(level.ID(), 10000 + n);
        EXPECT_EQ(level.MapName(), "00" + std::to_string(n));
        EXPECT_EQ(level.TryUseWeaponID(), n);
        EXPECT_EQ(level.Locked(), n != 1);
        EXPECT_FALSE(level.Complete());
        EXPECT_EQ(level.PlayTimes(), 0);
    }
    EXPECT_EQ(model.GetCurrentIndex(), 0);
    // Unlocking the first level is written to the store right away. The others get no entry,
    // because a missing key already means locked.
    EXPECT_EQ(m_Store.GetString("LEVEL_m_Locked10001"), "false");
    EXPECT_FALSE(m_Store.HasKey("LEVEL_m_Locked10002"));
}

TEST_F(LevelModelTest, ResumesAtTheFurthestUnlockedLevel) {
    struct Case {
        const char* name;
        std::vector<int> unlocked;
        int expected;
    };
    // The highest unlocked ID decides, even across a gap: with only 10003 unlocked, the locked
    // 10002 is passed over.
    const std::vector<Case> cases = {
        {"nothing stored", {}, 10001},
        {"10001 to 10004 reached, 10004 not won", {10002, 10003, 10004}, 10004},
        {"a gap in the unlocked levels", {10003}, 10003},
        {"first level stored as locked is unlocked again", {10002}, 10002},
        {"all reached", {10002, 10003, 10004, 10005}, 10005},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Store.DeleteAll();
        // Starts each case with the first level stored as locked, which the model has to correct
        // both in memory and in the store.
        m_Store.SetString("LEVEL_m_Locked10001", "true");
        for (const int id : test.unlocked) m_Store.SetString("LEVEL_m_Locked" + std::to_string(id), "false");
        // Drops the model of the previous case; CurrentID then builds a new one from the store
        // just prepared.
        SingletonRegistry::ResetAll();
        EXPECT_EQ(CurrentID(), test.expected);
        EXPECT_FALSE(LevelModel::Instance().LevelList()[0].Locked());
        EXPECT_EQ(m_Store.GetString("LEVEL_m_Locked10001"), "false");
    }
}

TEST_F(LevelModelTest, WinningMovesOnUntilTheLastLevel) {
    LevelModel& model = LevelModel::Instance();
    // Winning takes two calls: PassLevel marks the level complete and unlocks the next, and
    // GotoNextLevel makes that one current.
    model.PassLevel();
    EXPECT_EQ(CurrentID(), 10001) << "passing does not move on";
    EXPECT_TRUE(model.LevelList()[0].Complete());
    EXPECT_FALSE(model.LevelList()[1].Locked());
    EXPECT_EQ(m_Store.GetString("LEVEL_m_Complete10001"), "true");
    EXPECT_EQ(m_Store.GetString("LEVEL_m_Locked10002"), "false");

    // PassLevel was called for 10001 only, so from 10003 on it is GotoNextLevel itself that leaves
    // the level it reaches unlocked.
    for (int expected = 10002; expected <= 10005; ++expected) {
        model.GotoNextLevel();
        EXPECT_EQ(CurrentID(), expected);
        EXPECT_FALSE(model.CurrentLevel().Locked());
    }
    model.PassLevel();
    model.GotoNextLevel();
    EXPECT_EQ(CurrentID(), 10005) << "the last level stays current";
    EXPECT_TRUE(model.CurrentLevel().Complete());

    Relaunch();
    EXPECT_EQ(CurrentID(), 10005);
    EXPECT_TRUE(LevelModel::Instance().CurrentLevel().Complete());
}

TEST_F(LevelModelTest, SetLevelByIDChoosesAKnownLevelForThisRunOnly) {
    LevelModel& model = LevelModel::Instance();
    // One ID just below the table, one just above it, and a number that would fit as a position
    // but not as an ID. A refused ID leaves the current level alone.
    for (const int unknown : {10000, 10006, 1}) {
        EXPECT_FALSE(model.SetLevelByID(unknown));
        EXPECT_EQ(CurrentID(), 10001);
    }
    EXPECT_TRUE(model.SetLevelByID(10004));
    EXPECT_EQ(CurrentID(), 10004);
    EXPECT_EQ(model.GetCurrentIndex(), 3);
    EXPECT_TRUE(model.CurrentLevel().Locked()) << "choosing a level does not unlock it";

    Relaunch();
    // 10004 was never unlocked, so the search on start finds only the first level again.
    EXPECT_EQ(CurrentID(), 10001);
}

TEST_F(LevelModelTest, SettersStoreUnderTheLevelsOwnKeys) {
    Level& level = LevelModel::Instance().LevelList()[2];
    level.SetPlayTimes(7);
    level.SetComplete(true);
    // A plain field without a setter, so nothing is stored, and it is back at 0 after the
    // relaunch.
    level.loseNum = 3;
    EXPECT_EQ(m_Store.GetInt("LEVEL_m_PlayTimes10003"), 7);
    EXPECT_EQ(m_Store.GetString("LEVEL_m_Complete10003"), "true");

    Relaunch();
    const Level& next = LevelModel::Instance().LevelList()[2];
    EXPECT_EQ(next.PlayTimes(), 7);
    EXPECT_TRUE(next.Complete());
    EXPECT_EQ(next.loseNum, 0) << "losses are counted per run";
}

}  // namespace
}  // namespace armory
