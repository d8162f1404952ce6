/*
 * Exercises the player's persistent state: balances, stamina regeneration, levels, gift boxes and
 * the safebox. Most tests follow one path: put values into the store or call setters, build a new
 * model with Recreate, then compare both the getters and the raw stored keys. The model reads the
 * clock, the Const defaults and the store when it is created, so a test has to prepare all three
 * before that moment. Clock, singletons and Const are shared by the whole process, which is why
 * the fixture resets or restores them around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/PlayerModel.h"
#include "game/model/WeaponModel.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using engine::DateTime;
using Ids = std::vector<int>;

// Late evening on purpose: adding 7200 seconds gives 00:30 on 4 May, which the per-day counter
// test needs to cross midnight, while a 48-hour deadline lands on 2024-05-05 22:30:00.
const DateTime kNow = DateTime::FromCivil(2024, 5, 3, 22, 30, 0);

// Runs on the shipped tables: the gift boxes read the weapon table, diamonds reach the task model.
class PlayerModelTest : public ::testing::Test {
protected:
    // The clock and the store must be in place before the first Instance() call, because the model
    // reads both while it is being created. The log memory is cleared so that Contains finds only
    // messages of the current test.
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kNow);
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        // Several tests overwrite the Const defaults, and these would otherwise carry over into
        // the next test.
        Const::ResetToBuiltIns();
        engine::WallClock::Main() = m_SavedClock;
    }

    // A new run of the app on what the store holds now.
    static PlayerModel& Recreate() {
        // Only the singletons are dropped; store, clock and Const keep their current values.
        // Callers bind the returned reference again instead of using one from before the reset.
        SingletonRegistry::ResetAll();
        return PlayerModel::Instance();
    }

    // Counts the broadcasts of name from now on, keeping a copy of the last LevelArgs.
    void Listen(const char* name) {
        // Register after Recreate, not before, since Recreate resets the singletons. The callback
        // captures the fixture, so it must not fire after the fixture is gone. A record of another
        // type still raises the count but leaves m_LastLevel as it was.
        Dispatcher::Instance().AddObserver(engine::SceneObject::Create(name), name,
                                           [this](EventRecord* record) {
                                               ++m_Events;
                                               if (const auto* args = dynamic_cast<LevelArgs*>(record))
                                                   m_LastLevel = *args;
                                           });
    }

    int m_Events = 0;
    LevelArgs m_LastLevel;
    // A copy taken at construction, before SetUp makes the clock manual. The engine is declared
    // after the store so that it is destroyed first and never points to a dead store; the store in
    // turn goes before its directory.
    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(PlayerModelTest, NewPlayerStartsFromTheDefaults) {
    struct Case {
        const char* name;
        int gold, diamond, stamina, recoverTime;
    };
    const std::vector<Case> cases = {
        {"built-in defaults", 1000, 0, 100, 10},
        {"defaults from the config table", 2500, 7, 30, 60},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A default applies only where no key is stored, so the values saved by the previous case
        // must go first. The Const fields are set before Recreate because a model that already
        // exists has taken its values.
        m_Store.DeleteAll();
        Const::Default_Gold = test.gold;
        Const::Default_Diamond = test.diamond;
        Const::Default_Stamina = test.stamina;
        Const::Default_RecoverTime = test.recoverTime;
        const PlayerModel& model = Recreate();
        EXPECT_EQ(model.Gold(), Decimal(test.gold));
        EXPECT_EQ(model.Diamond(), test.diamond);
        EXPECT_EQ(model.Stamina(), test.stamina);
        EXPECT_EQ(model.RecoverTime, test.recoverTime);
        EXPECT_EQ(model.Compensation, 0);
        EXPECT_EQ(model.StartTime(), kNow);
        EXPECT_EQ(model.iPlayerLv(), 0);
        EXPECT_EQ(model.iPlayerExp(), 0);
        EXPECT_TRUE(model.FreeBoxLocked());
        EXPECT_FALSE(model.GuideHecheng() || model.GuideHechengBtn() || model.GuideGetFreeBox() ||
                     model.GuideHechengBtn_Second() || model.GuideHecheng_Second());
        EXPECT_EQ(model.LastVideoTime(), DateTime::FromCivil(2020, 4, 20));
        EXPECT_EQ(model.LastZhuanPanVideoTime(), DateTime::FromCivil(2020, 4, 20));
        // With no boost time stored the multiplier is 1; the next test stores 120 seconds of boost
        // and gets Const::Default_AcceleratedRewardNun instead.
        EXPECT_EQ(model.AcceleratedRewardNun(), 1);
        EXPECT_EQ(model.GiftBoxNum(), 0);
        EXPECT_EQ(model.GiftBoxWeaponIds(), Ids{});
        EXPECT_TRUE(model.FristUpHeCheng());
        EXPECT_EQ(model.Safebox().SafeBoxTYPE(), 0);
    }
}

TEST_F(PlayerModelTest, EverySetterStoresItsKeyAndTheNextRunReadsIt) {
    PlayerModel& model = PlayerModel::Instance();
    // 21 digits before the point exceed a 64-bit integer, and together with the two decimals they
    // exceed the precision of a double, so the value survives only if gold is kept and stored as
    // an exact decimal text.
    model.SetGold(Decimal::Parse("123456789012345678901.25"));
    model.SetiPlayerLv(12);
    model.SetiPlayerExp(34);
    // Ninety seconds before 22:30:00, hence the stored 22:28:30.
    model.SetLastVideoTime(kNow.AddSeconds(-90));
    model.SetHeChengUpNum(4);
    model.SetAcceleratedTime(120);
    model.SetFreeBoxLocked(false);
    model.SetGuideHechengBtn_Second(true);
    EXPECT_EQ(m_Store.GetString("m_Gold"), "123456789012345678901.25");
    EXPECT_EQ(m_Store.GetInt("K_PLAYER_LV"), 12);
    EXPECT_EQ(m_Store.GetInt("K_PLAYER_EXP"), 34);
    EXPECT_EQ(m_Store.GetString("ADSlastVideoTime"), "2024-05-03 22:28:30");
    EXPECT_EQ(m_Store.GetString("m_FreeBoxLocked_PlayerModel"), "false");
    EXPECT_EQ(m_Store.GetString("m_GuideHechengBtn_second_PlayerModel"), "true");

    const PlayerModel& next = Recreate();
    EXPECT_EQ(next.Gold().ToString(), "123456789012345678901.25");
    EXPECT_EQ(next.iPlayerLv(), 12);
    EXPECT_EQ(next.iPlayerExp(), 34);
    EXPECT_EQ(next.LastVideoTime(), kNow.AddSeconds(-90));
    EXPECT_EQ(next.HeChengUpNum(), 4);
    EXPECT_EQ(next.AcceleratedTime(), 120);
    EXPECT_EQ(next.AcceleratedRewardNun(), Const::Default_AcceleratedRewardNun) << "a boost is still running";
    EXPECT_FALSE(next.FreeBoxLocked());
    EXPECT_TRUE(next.GuideHechengBtn_Second());
}

// Per-day counters carry the date as a key prefix, fixed when the model is created. A new day
// therefore needs no clearing: a model created on it looks under new keys, finds nothing and
// starts from zero.
TEST_F(PlayerModelTest, PerDayCountersKeepTheDayTheModelWasCreatedOn) {
    PlayerModel& model = PlayerModel::Instance();
    model.SetBox_Num(2);
    model.SetAcceleratedNumReward(true);
    model.SetHeChengUpNum(9);
    model.SetHeChengUpNumOneDay(3);
    // Past midnight the run keeps counting under the day it started with.
    engine::WallClock::Main().Set(kNow.AddSeconds(7200));
    model.SetZhuanPanAdNum(5);
    EXPECT_EQ(m_Store.GetInt("2024-05-03m_Box_Num"), 2);
    EXPECT_EQ(m_Store.GetString("2024-05-03m_AcceleratedNumReward"), "true");
    EXPECT_EQ(m_Store.GetInt("2024-05-03m_ZhuanPanAdNum"), 5);
    // Two counters share the name m_HeChengUpNum. The dated key holds the daily 3 and the plain
    // key the lasting 9, so dropping the prefix would make one overwrite the other.
    EXPECT_EQ(m_Store.GetInt("2024-05-03m_HeChengUpNum"), 3);
    EXPECT_EQ(m_Store.GetInt("m_HeChengUpNum"), 9);
    EXPECT_FALSE(m_Store.HasKey("2024-05-04m_ZhuanPanAdNum"));

    // The clock now stands at 00:30 on 4 May, so this model uses the new prefix. The counter
    // without a date keeps its 9.
    const PlayerModel& nextDay = Recreate();
    EXPECT_EQ(nextDay.Box_Num(), 0);
    EXPECT_FALSE(nextDay.AcceleratedNumReward());
    EXPECT_EQ(nextDay.ZhuanPanAdNum(), 0);
    EXPECT_EQ(nextDay.HeChengUpNumOneDay(), 0);
    EXPECT_EQ(nextDay.HeChengUpNum(), 9);
    EXPECT_EQ(m_Store.GetInt("2024-05-03m_Box_Num"), 2) << "old days' keys stay";
}

// GetDiamond, GetGold and GetStamina spend: they return false and leave the balance alone if it is
// too small, and spending the exact balance is allowed. A successful diamond change through
// GetDiamond or AddDiamond broadcasts UI_UpdateDiamond, while SetDiamond and a refused spend send
// nothing.
TEST_F(PlayerModelTest, SpendingMoreThanTheBalanceChangesNothing) {
    PlayerModel& model = PlayerModel::Instance();
    Listen("UI_UpdateDiamond");
    model.SetDiamond(4);
    EXPECT_FALSE(model.GetDiamond(5));
    EXPECT_EQ(model.Diamond(), 4);
    EXPECT_EQ(m_Events, 0);
    EXPECT_TRUE(model.GetDiamond(4));
    EXPECT_EQ(model.Diamond(), 0);
    EXPECT_EQ(m_Store.GetInt("m_Diamond"), 0);
    EXPECT_EQ(m_Events, 1);
    model.AddDiamond(6);
    EXPECT_EQ(m_Store.GetInt("m_Diamond"), 6);
    EXPECT_EQ(m_Events, 2);

    // One hundredth too much is refused. Then 1000 - 999.5 leaves 0.5, and adding 1.25 gives 1.75,
    // without rounding in the stored text.
    EXPECT_FALSE(model.GetGold(Decimal::Parse("1000.01")));
    EXPECT_EQ(m_Store.GetString("m_Gold"), "1000");
    EXPECT_TRUE(model.GetGold(Decimal::Parse("999.5")));
    EXPECT_EQ(m_Store.GetString("m_Gold"), "0.5");
    model.AddGold(Decimal::Parse("1.25"));
    EXPECT_EQ(m_Store.GetString("m_Gold"), "1.75");

    const DateTime before = model.StartTime();
    // The clock moves on so that a restarted regeneration time can be told from the old one: the
    // refused spend must keep it, the successful one must set it to 22:30:30.
    engine::WallClock::Main().Set(kNow.AddSeconds(30));
    EXPECT_FALSE(model.GetStamina(101));
    EXPECT_EQ(model.Stamina(), 100);
    EXPECT_EQ(model.StartTime(), before);
    EXPECT_TRUE(model.GetStamina(100));
    EXPECT_EQ(model.Stamina(), 0);
    EXPECT_EQ(model.StartTime(), kNow.AddSeconds(30)) << "spending restarts the regeneration clock";
    EXPECT_EQ(m_Store.GetString("m_LastTime"), "2024-05-03 22:30:30");
    model.AddStamina(250);
    EXPECT_EQ(m_Store.GetInt("m_Stamina"), 250) << "no cap";
    EXPECT_EQ(m_Events, 2) << "gold and stamina send nothing";
}

// At creation the model turns the time since m_LastTime into stamina, one point per recoverTime
// seconds, up to 10. With 3 points and 45 seconds at 10 seconds each, 45 / 10 gives 4 points, so
// stamina becomes 7 and the remaining 5 seconds go to Compensation. Reaching the cap discards the
// remainder. Stamina already at or above 10 is neither raised nor cut, and its start time stays
// untouched.
TEST_F(PlayerModelTest, StaminaRegeneratesWhileClosedUpToTheCap) {
    struct Case {
        const char* name;
        int stamina, recoverTime;
        double secondsClosed;
        int expectedStamina, expectedCompensation;
        bool clockRestarts;
    };
    // The last two rows guard the arithmetic: a negative elapsed time counts as zero and restarts
    // the clock at now, and an interval of 0 must not be divided by, so all 45 seconds stay in
    // Compensation.
    const std::vector<Case> cases = {
        {"above the cap a day later", 100, 10, 86400, 100, 0, false},
        {"at the cap", 10, 10, 100, 10, 0, false},
        {"45 s at 10 s per point", 3, 10, 45, 7, 5, true},
        {"two hours reach the cap", 3, 10, 7200, 10, 0, true},
        {"one point short of the cap reaches it", 9, 10, 10, 10, 0, true},
        {"one second short of a point", 3, 10, 9, 3, 9, true},
        {"clock turned back", 3, 10, -100, 3, 0, true},
        {"no regeneration interval", 3, 0, 45, 3, 45, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Store.DeleteAll();
        // Simulates closing the app that many seconds ago; a negative value puts the last save
        // into the future.
        const DateTime closedAt = kNow.AddSeconds(-test.secondsClosed);
        m_Store.SetInt("m_Stamina", test.stamina);
        m_Store.SetString("m_LastTime", closedAt.ToString());
        Const::Default_RecoverTime = test.recoverTime;
        const PlayerModel& model = Recreate();
        EXPECT_EQ(model.Stamina(), test.expectedStamina);
        EXPECT_EQ(m_Store.GetInt("m_Stamina"), test.expectedStamina);
        EXPECT_EQ(model.Compensation, test.expectedCompensation);
        // If the clock restarts, the start time is the moment of creation, both in the model and
        // in the store. Otherwise both still hold the saved time.
        const DateTime expectedStart = test.clockRestarts ? kNow : closedAt;
        EXPECT_EQ(model.StartTime(), expectedStart);
        EXPECT_EQ(m_Store.GetString("m_LastTime"), expectedStart.ToString());
    }
}

// The table is keyed by player level from 0 to 121. Its lv field differs from the key at both
// ends: row 0 holds 1, and rows 101 to 121 hold 100. Look rows up by key, not by lv.
TEST_F(PlayerModelTest, LevelTableHoldsEveryRow) {
    const auto& table = PlayerModel::TotalLevelTable();
    ASSERT_EQ(table.size(), 122u);
    struct Row {
        int level, lv, exp;
        float bonus;
    };
    // The first and last row of every band, and the odd rows inside them.
    const std::vector<Row> rows = {
        {0, 1, 8, 2},          {1, 1, 15, 2},        {2, 2, 25, 2},        {3, 3, 36, 3},
        {5, 5, 75, 3},         {6, 6, 105, 4},       {7, 7, 140, 4},       {8, 8, 180, 5},
        {10, 10, 320, 5},      {11, 11, 450, 6},     {12, 12, 600, 6},     {13, 13, 725, 7},
        {14, 14, 840, 8},      {15, 15, 1000, 8},    {16, 16, 1200, 9},    {17, 17, 1500, 10},
        {19, 19, 2080, 10},    {20, 20, 2300, 11},   {21, 21, 2445, 12},   {22, 22, 2050, 12},
        {23, 23, 2380, 13},    {24, 24, 2420, 14},   {25, 25, 2460, 15},   {26, 26, 2680, 20},
        {36, 36, 2200, 20},    {40, 40, 4600, 20},   {42, 42, 3620, 20},   {43, 43, 3640, 250},
        {44, 44, 3680, 20},    {48, 48, 6830, 20},   {50, 50, 4900, 20},   {51, 51, 2950, 30},
        {58, 58, 2280, 30},    {61, 61, 2420, 30},   {62, 62, 2490, 35},   {68, 68, 1840, 35},
        {70, 70, 1940, 35},    {71, 71, 1970, 40},   {80, 80, 2690, 40},   {81, 81, 2720, 50},
        {100, 100, 4800, 50},  {101, 100, 4820, 50}, {119, 100, 5800, 50}, {120, 100, 8800, 50},
        {121, 100, 88800, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        const LevelExpClass& found = table.at(row.level);
        EXPECT_EQ(found.lv, row.lv);
        EXPECT_EQ(found.upgrade_exp, row.exp);
        EXPECT_EQ(found.Bonus(), row.bonus);
    }
    // The sample above skips many rows, so the sum is there to catch a changed experience value in
    // one of them. It does not cover lv or the bonus.
    long total = 0;
    for (const auto& [level, row] : table) total += row.upgrade_exp;
    EXPECT_EQ(total, 454479) << "the sum of all 122 experience values";
}

// Rows 0 to 121 supply the gems and the experience needed. From level 122 on there is no row, and
// the getters answer with the fixed values 5 and 1000. AddProgress does not use that 1000: there
// the last row's 88800 still applies.
TEST_F(PlayerModelTest, LevelRewardAndNeedFallBackPastTheTable) {
    struct Case {
        int level, gem, need;
    };
    const std::vector<Case> cases = {
        {0, 2, 8}, {43, 250, 3640}, {121, 50, 88800}, {122, 5, 1000}, {500, 5, 1000}};
    PlayerModel& model = PlayerModel::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        model.SetiPlayerLv(test.level);
        EXPECT_EQ(model.GetLevelUpRewardGem(), test.gem);
        EXPECT_EQ(model.GetLevelUpExpNeed(), test.need);
    }
}

// AddProgress adds the amount, and if the sum reaches the level's requirement it subtracts that
// once and raises the level by one. The rest is kept: 20 at level 0 needs 8 and leaves 12. With
// 100 the remaining 92 would exceed the 15 of level 1, yet no second level is gained in the same
// call.
TEST_F(PlayerModelTest, ProgressGainsAtMostOneLevelPerCall) {
    struct Case {
        const char* name;
        int level, exp, amount, expectedLevel, expectedExp;
    };
    const std::vector<Case> cases = {
        {"short of the first level", 0, 0, 7, 0, 7},
        {"exactly the first level", 0, 0, 8, 1, 0},
        {"20 at level 0", 0, 0, 20, 1, 12},
        {"far more than one level", 0, 0, 100, 1, 92},
        {"adds to what is there", 5, 70, 5, 6, 0},
        {"the last row", 121, 0, 88800, 122, 0},
        {"past the table the last row applies", 130, 1, 88799, 131, 0},
        {"past the table, short", 130, 0, 88799, 130, 88799},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Store.DeleteAll();
        m_Store.SetInt("K_PLAYER_LV", test.level);
        m_Store.SetInt("K_PLAYER_EXP", test.exp);
        PlayerModel& model = Recreate();
        // Zeroed for each case because the fixture's counter runs through the whole loop.
        m_Events = 0;
        Listen("ShowNewLevelWindow");
        model.AddProgress(test.amount);
        EXPECT_EQ(model.iPlayerLv(), test.expectedLevel);
        EXPECT_EQ(model.iPlayerExp(), test.expectedExp);
        EXPECT_EQ(m_Store.GetInt("K_PLAYER_LV"), test.expectedLevel);
        EXPECT_EQ(m_Store.GetInt("K_PLAYER_EXP"), test.expectedExp);
        // The broadcast is expected exactly when the level changes. Without one, m_LastLevel still
        // holds the previous case's record, so the loop moves on before looking at it.
        const bool levelledUp = test.expectedLevel != test.level;
        ASSERT_EQ(m_Events, levelledUp ? 1 : 0);
        if (!levelledUp) continue;
        EXPECT_EQ(m_LastLevel.levelid, test.expectedLevel);
        EXPECT_EQ(m_LastLevel.startTime, kNow.ToUnixSeconds());
        EXPECT_EQ(m_LastLevel.endTime, 0);
        EXPECT_EQ(m_LastLevel.uesTime, 0);
        EXPECT_EQ(m_LastLevel.levelType, 1);
    }
}

// Unlocks guns 1..highest on a fresh save and queues one gift box of giftType.
Ids GiftBoxOf(int giftType, int highest) {
    // The singletons are rebuilt but the store is not emptied, so callers delete its contents
    // first; otherwise earlier unlocks and queued guns would be loaded again.
    SingletonRegistry::ResetAll();
    for (int id = 1; id <= highest; ++id) WeaponModel::Instance().UnlockedCar(id);
    PlayerModel& model = PlayerModel::Instance();
    model.GetGiftBox(giftType);
    return model.GiftBoxWeaponIds();
}

// Type 3 gives the same six guns whatever is unlocked. Type 2 gives three copies of the gun four
// below the highest, but at least gun 1: 12 gives 8, and both 1 and 5 give 1. Type 1 gives six
// guns whose pattern depends on the highest one. Other types queue nothing.
TEST_F(PlayerModelTest, GiftBoxesFollowTheHighestGun) {
    struct Case {
        int giftType, highest;
        Ids expected;
        int count;
    };
    // For type 1 the neighbouring rows mark where the pattern changes. At 29 the distances below
    // the highest gun are 5, 5, 6, 7, 7, 7; from 30 they are 5, 6, 6, 7, 8, 8; from 38 they are 5,
    // 6, 7, 8, 8, 8. Highest guns 7 to 19 are left to the next test, as part of their box is
    // random.
    const std::vector<Case> cases = {
        {3, 1, {1, 1, 1, 2, 2, 2}, 6},
        {3, 30, {1, 1, 1, 2, 2, 2}, 6},
        {2, 1, {1, 1, 1}, 3},
        {2, 5, {1, 1, 1}, 3},
        {2, 12, {8, 8, 8}, 3},
        {1, 1, {1, 1, 1, 1, 1, 1}, 6},
        {1, 4, {1, 1, 1, 1, 1, 1}, 6},
        {1, 5, {1, 1, 1, 2, 2, 2}, 6},
        {1, 6, {1, 1, 1, 2, 2, 2}, 6},
        {1, 20, {15, 15, 14, 13, 13, 13}, 6},
        {1, 29, {24, 24, 23, 22, 22, 22}, 6},
        {1, 30, {25, 24, 24, 23, 22, 22}, 6},
        {1, 37, {32, 31, 31, 30, 29, 29}, 6},
        {1, 38, {33, 32, 31, 30, 30, 30}, 6},
        {1, 40, {35, 34, 33, 32, 32, 32}, 6},
        {0, 30, {}, 0},
        {4, 30, {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("giftType " + std::to_string(test.giftType) + ", highest gun " +
                     std::to_string(test.highest));
        m_Store.DeleteAll();
        // An ASSERT, because the counts below only mean something if the list is right. Instance()
        // returns the model that GiftBoxOf just filled.
        ASSERT_EQ(GiftBoxOf(test.giftType, test.highest), test.expected);
        EXPECT_EQ(PlayerModel::Instance().GiftBoxNum(), test.count);
        EXPECT_EQ(m_Store.GetInt("m_GiftBoxNum"), test.count);
    }
}

// The first four guns are fixed, while the last two are each either five or six below the highest.
// For 19 the box starts 14, 14, 14, 12 and ends with guns from 13 and 14.
TEST_F(PlayerModelTest, RewardBoxesOfMidGunsDrawTheirLastTwo) {
    struct Case {
        int highest;
        Ids fixed;
    };
    const std::vector<Case> cases = {
        {7, {2, 2, 2, 1}}, {8, {3, 3, 3, 1}}, {9, {4, 4, 4, 2}}, {19, {14, 14, 14, 12}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.highest);
        std::set<int> drawn;
        // Both outcomes have to appear among the boxes of 20 runs, so the test relies on chance;
        // fewer runs would make an accidental failure more likely.
        for (int run = 0; run < 20; ++run) {
            m_Store.DeleteAll();
            const Ids box = GiftBoxOf(1, test.highest);
            // Stops before the iterators and indexes below could reach past a shorter box.
            ASSERT_EQ(box.size(), 6u);
            EXPECT_EQ(Ids(box.begin(), box.begin() + 4), test.fixed);
            drawn.insert(box[4]);
            drawn.insert(box[5]);
        }
        EXPECT_EQ(drawn, (std::set<int>{test.highest - 6, test.highest - 5})) << "both outcomes come up";
    }
}

// GetGiftBoxWeaponID removes the first gun from the list and stores the shorter list, but leaves
// the count alone. New boxes are appended at the end, so older guns are still handed out first.
TEST_F(PlayerModelTest, GiftBoxQueueIsTakenOldestFirst) {
    m_Store.SetInt("m_GiftBoxNum", 3);
    m_Store.SetString("m_GiftBoxWeaponIds", "4,4,5");
    PlayerModel& model = Recreate();
    EXPECT_EQ(model.GetGiftBoxWeaponID(), 4);
    EXPECT_EQ(model.GiftBoxWeaponIds(), (Ids{4, 5}));
    EXPECT_EQ(m_Store.GetString("m_GiftBoxWeaponIds"), "4,5");
    EXPECT_EQ(model.GiftBoxNum(), 3) << "the caller lowers the count";

    // Plays the caller's part and brings the count back in line with the two guns left. The box
    // then adds six, giving 8. With the count still at 3 it would end at 9 for a list of eight,
    // which the next start treats as malformed.
    model.SetGiftBoxNum(2);
    model.GetGiftBox(3);
    EXPECT_EQ(m_Store.GetString("m_GiftBoxWeaponIds"), "4,5,1,1,1,2,2,2");
    EXPECT_EQ(Recreate().GiftBoxNum(), 8);
    EXPECT_EQ(PlayerModel::Instance().GiftBoxWeaponIds(), (Ids{4, 5, 1, 1, 1, 2, 2, 2}));
}

// At creation the list and the count are brought into agreement. Surplus entries are cut without
// complaint, but a count larger than the usable guns, or a negative one, is lowered to the number
// of guns found, logged, and its old value kept under m_GiftBoxNum.bad. In "4,99,0,2147483647,5"
// only 4 and 5 are in the weapon table, so a count of 5 becomes 2.
TEST_F(PlayerModelTest, StoredGiftBoxesTheModelCannotUseAreRepairedAndKept) {
    struct Case {
        const char* name;
        bool writeList;
        std::string list;
        int count;
        Ids expected;
        bool malformed;
    };
    const std::vector<Case> cases = {
        {"longer than the count: the first entries", true, "3,4,5", 2, {3, 4}, false},
        {"never written, with a count: no guns to open", false, "", 2, {}, true},
        {"a huge count without its guns", false, "", 2147483647, {}, true},
        {"shorter than the count", true, "4,5", 3, {4, 5}, true},
        {"empty with a count", true, "", 2, {}, true},
        {"a part that is no number is left out", true, "4,x,5", 3, {4, 5}, true},
        {"guns the table lacks are left out", true, "4,99,0,2147483647,5", 5, {4, 5}, true},
        {"negative count", true, "", -2, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Store.DeleteAll();
        engine::Log::ClearMemory();
        m_Store.SetInt("m_GiftBoxNum", test.count);
        // Keeps a list that was never written apart from one stored as an empty string; both must
        // end with no guns.
        if (test.writeList) m_Store.SetString("m_GiftBoxWeaponIds", test.list);
        const PlayerModel& model = Recreate();
        EXPECT_EQ(model.GiftBoxWeaponIds(), test.expected);
        EXPECT_EQ(model.GiftBoxNum(), static_cast<int>(test.expected.size()));
        EXPECT_EQ(engine::Log::Contains("m_GiftBoxNum"), test.malformed);
        // A repaired value is not written back: the save keeps what it held until the game changes it.
        EXPECT_EQ(m_Store.GetInt("m_GiftBoxNum"),
                  test.malformed ? test.count : static_cast<int>(test.expected.size()));
        EXPECT_EQ(m_Store.HasKey("m_GiftBoxNum.bad"), test.malformed);
    }
}

// A value is rejected if it is out of range, cannot be parsed, or has the wrong kind, such as gold
// stored as an integer or diamonds stored as text. The model then runs on the default, while the
// key keeps its original value and a copy goes to the same name with ".bad" appended.
TEST_F(PlayerModelTest, StoredAmountsOutsideTheirRangeReadAsTheDefaultAndAreKept) {
    struct Case {
        const char* key;
        bool text;
        std::string stored;
        std::function<std::string(const PlayerModel&)> read;
        std::string expected;
    };
    // Each reader turns one getter into text, so balances of different types fit into a single
    // case table.
    const auto gold = [](const PlayerModel& model) { return model.Gold().ToString(); };
    const auto diamonds = [](const PlayerModel& model) { return std::to_string(model.Diamond()); };
    const auto stamina = [](const PlayerModel& model) { return std::to_string(model.Stamina()); };
    const auto exp = [](const PlayerModel& model) { return std::to_string(model.iPlayerExp()); };
    const auto level = [](const PlayerModel& model) { return std::to_string(model.iPlayerLv()); };
    const auto box = [](const PlayerModel& model) { return std::to_string(model.Safebox().Diamond()); };
    const auto boxState = [](const PlayerModel& model) {
        return std::to_string(model.Safebox().SafeBoxTYPE());
    };
    const std::vector<Case> cases = {
        {"m_Gold", true, "-500", gold, "1000"},          {"m_Gold", true, "5x", gold, "1000"},
        {"m_Gold", true, "1,5", gold, "1000"},           {"m_Gold", false, "5000", gold, "1000"},
        {"m_Diamond", false, "-1", diamonds, "0"},       {"m_Diamond", true, "50", diamonds, "0"},
        {"m_Stamina", false, "-20", stamina, "100"},     {"m_Stamina", false, "2147483647", stamina, "100"},
        {"K_PLAYER_EXP", false, "2147483647", exp, "0"}, {"K_PLAYER_EXP", false, "-8", exp, "0"},
        {"K_PLAYER_LV", false, "-1", level, "0"},        {"K_PLAYER_LV", false, "2147483647", level, "0"},
        {"m_Diamond_Safebox", false, "600", box, "150"}, {"m_Diamond_Safebox", false, "-25", box, "150"},
        {"m_SafeBoxTYPE", false, "6", boxState, "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.key) + " " + test.stored);
        m_Store.DeleteAll();
        engine::Log::ClearMemory();
        if (test.text)
            m_Store.SetString(test.key, test.stored);
        else
            m_Store.SetInt(test.key, std::stoi(test.stored));
        PlayerModel& model = Recreate();
        EXPECT_EQ(test.read(model), test.expected);
        EXPECT_TRUE(engine::Log::Contains(test.key));
        // Lookup gives the entry whatever its kind, which a typed getter might not for the cases
        // stored under the wrong one. The ".bad" copy is a string even when the original was an
        // integer.
        EXPECT_EQ(m_Store.Lookup(test.key)->value, test.stored) << "written back at creation";
        EXPECT_EQ(m_Store.GetString(std::string(test.key) + ".bad"), test.stored);
        // The other keys were read and stored as usual.
        EXPECT_TRUE(m_Store.HasKey("m_FreeBoxLocked_PlayerModel"));
    }
}

// These values are accepted, not rejected: surrounding spaces are ignored, and an amount too large
// for Decimal becomes its maximum, 2^96 - 1. Hence no ".bad" copy appears.
TEST_F(PlayerModelTest, StoredGoldIsTrimmedAndSaturated) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" 5000 ", "5000"},
        {"99999999999999999999999999999999", "79228162514264337593543950335"},
    };
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        m_Store.SetString("m_Gold", stored);
        EXPECT_EQ(Recreate().Gold().ToString(), read);
        EXPECT_FALSE(m_Store.HasKey("m_Gold.bad"));
    }
}

// INT_MAX - 5 plus 60 does not fit into an int, and signed overflow is undefined in C++. Level 200
// lies past the table, so 88800 is needed and one level is gained, with the rest staying positive.
TEST_F(PlayerModelTest, ExperienceCannotOverflow) {
    PlayerModel& model = PlayerModel::Instance();
    model.SetiPlayerLv(200);
    model.SetiPlayerExp(INT_MAX - 5);
    model.AddProgress(60);
    EXPECT_GT(model.iPlayerExp(), 0);
    EXPECT_EQ(model.iPlayerLv(), 201);
}

// A new box holds 150 diamonds and can be bought from 350 on, so CanBuy is false here even apart
// from the lock. The vanish time starts as the time of creation.
TEST_F(PlayerModelTest, SafeboxStartsLockedAtItsFreshAmount) {
    const Safebox& box = PlayerModel::Instance().Safebox();
    EXPECT_TRUE(box.Locked());
    EXPECT_EQ(box.Diamond(), 150);
    EXPECT_EQ(box.SafeBoxTYPE(), 0);
    EXPECT_EQ(box.VanishTime(), kNow);
    EXPECT_EQ(box.LinquNum(), 350);
    EXPECT_EQ(box.MaxNum(), 575);
    EXPECT_FALSE(box.CanBuy());
}

// SaveDiamond adds 25 up to the cap of 575. Reaching 350 moves the state to 3, and reaching 575
// moves it to 4 and sets the vanish time to 48 hours from now. From 560 the sum would be 585 and
// is cut to 575. A box that is already full keeps its vanish time, so further deposits do not
// prolong it.
TEST_F(PlayerModelTest, SafeboxDepositsFillItToTheCap) {
    struct Case {
        int diamond, state;
        int expectedDiamond, expectedState;
        bool vanishSet;
    };
    const std::vector<Case> cases = {
        {150, 2, 175, 2, false}, {300, 2, 325, 2, false}, {325, 2, 350, 3, false}, {525, 3, 550, 3, false},
        {550, 3, 575, 4, true},  {560, 3, 575, 4, true},  {575, 4, 575, 4, false},
    };
    const DateTime earlier = kNow.AddSeconds(-3600);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.diamond);
        Safebox& box = Recreate().Safebox();
        box.SetDiamond(test.diamond);
        box.SetSafeBoxTYPE(test.state);
        // An hour in the past, so that an untouched vanish time can be told from a newly set one.
        box.SetVanishTime(earlier);
        box.SaveDiamond();
        EXPECT_EQ(box.Diamond(), test.expectedDiamond);
        EXPECT_EQ(box.SafeBoxTYPE(), test.expectedState);
        const DateTime vanish = test.vanishSet ? kNow.AddSeconds(48 * 3600.0) : earlier;
        EXPECT_EQ(box.VanishTime(), vanish);

        // A second new model shows that the amount, the state and the vanish time were stored, not
        // just changed in memory.
        const Safebox& stored = Recreate().Safebox();
        EXPECT_EQ(stored.Diamond(), test.expectedDiamond);
        EXPECT_EQ(stored.SafeBoxTYPE(), test.expectedState);
        EXPECT_EQ(stored.VanishTime(), vanish);
    }
}

// The numbers follow from 25 per deposit: 150 + 8 * 25 = 350 opens the box for buying, and 150 +
// 17 * 25 = 575 fills it.
TEST_F(PlayerModelTest, FreshBoxOpensAfterEightDepositsAndFillsAfterSeventeen) {
    Safebox& box = PlayerModel::Instance().Safebox();
    box.SetLocked(false);
    box.ResetBox();
    EXPECT_EQ(box.SafeBoxTYPE(), 1);
    // ResetBox leaves the state at 1; the test moves it to 2 itself, the state from which deposits
    // lead on to 3 and 4.
    box.SetSafeBoxTYPE(2);
    for (int deposit = 1; deposit <= 17; ++deposit) {
        box.SaveDiamond();
        EXPECT_EQ(box.CanBuy(), deposit >= 8) << deposit;
        EXPECT_EQ(box.IsMax(), deposit == 17) << deposit;
    }
    EXPECT_EQ(m_Store.GetInt("m_Diamond_Safebox"), 575);
    EXPECT_EQ(m_Store.GetInt("m_SafeBoxTYPE"), 4);
    EXPECT_EQ(m_Store.GetString("m_VanishTime"), "2024-05-05 22:30:00");
    EXPECT_EQ(m_Store.GetString("m_Locked_Safebox"), "false");

    // Resetting a full box restores the amount and state 1 but does not touch the lock flag, which
    // therefore stays false.
    box.ResetBox();
    EXPECT_EQ(box.Diamond(), 150);
    EXPECT_EQ(box.SafeBoxTYPE(), 1);
    EXPECT_FALSE(box.Locked()) << "locking is the view's call";
}

}  // namespace
}  // namespace armory
