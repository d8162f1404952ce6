/*
 * Checks the user model: first-time flags, counters and dates in the store, and the rules for when
 * an interstitial may be shown. Wall-clock time, which the fixture sets by hand, decides the
 * calendar day and the phase since the first start, while the engine's game time, moved by its
 * steps, decides the cooldowns. A simulated relaunch steps the engine once, resets the singletons
 * and reopens the file, so values kept only in the model are lost and stored ones return.
 */
#include "game/model/UserModel.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/ads/SDKMgr.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using engine::DateTime;
using engine::WallClock;

constexpr double kHour = 3600.0;

class UserModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
        // Manual mode first, then the time, so the model built later sees exactly kStart as its
        // first opening.
        WallClock::Main().SetManual(true);
        WallClock::Main().Set(kStart);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        // Restores the process-wide clock after the singletons that used it are gone.
        WallClock::Main() = m_SavedClock;
    }

    // A new run of the app on the same save, with only what reached the file.
    void Relaunch() {
        // The step writes pending changes to the file before Abandon throws away the rest.
        m_Engine.StepFixed();
        SingletonRegistry::ResetAll();
        m_Store.Abandon();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
    }

    // The returns to the board, counted on from the run's total, that may show the interstitial.
    static std::vector<int> ShowingReturns(UserModel& model, int returns) {
        std::vector<int> showing;
        for (int i = 0; i < returns; ++i) {
            ++model.HomeBack;
            if (model.ShowInterstitial_homepage_Ad()) showing.push_back(model.HomeBack);
        }
        return showing;
    }

    // The values the ad facade puts in place when it starts.
    static void ApplyAdFacadeValues(UserModel& model) {
        model.cd1 = 10;
        model.cd2 = 10;
        model.gameHour = 24;
        model.interstitial_homepage_JuNum_before = 0;
        model.show_interstitial_homepage_num_before = 1;
        model.interstitial_homepage_JuNum_later = 0;
        model.show_interstitial_homepage_num_later = 1;
    }

    // Late in the evening, so that three hours later it is already the next day.
    static inline const DateTime kStart = DateTime::FromCivil(2024, 5, 3, 22, 0, 0);

    const WallClock m_SavedClock = WallClock::Main();
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(UserModelTest, FreshInstallHasEveryMilestoneStillToReport) {
    const UserModel& model = UserModel::Instance();
    EXPECT_TRUE(model.NewInstal());
    EXPECT_TRUE(model.FirstBoold());
    EXPECT_TRUE(model.FirstPassLevel());
    EXPECT_TRUE(model.DefeatedLevel());
    EXPECT_TRUE(model.FirstHeCheng());
    EXPECT_TRUE(model.FirstShowBox());
    EXPECT_TRUE(model.FirstClickBox());
    EXPECT_TRUE(model.FirstClickBoxFree());
    EXPECT_TRUE(model.FirstGameTime());
    EXPECT_TRUE(model.FirstCloseApp());
    EXPECT_FALSE(model.RemoveAds());
    EXPECT_EQ(model.VideoNum(), 0);
    EXPECT_EQ(model.ShowRateNum(), 0);
    EXPECT_EQ(model.ShowNotNetNum(), 0);
    // With nothing stored, the date falls back to the current time of the clock.
    EXPECT_EQ(model.CloseRate(), kStart);
    EXPECT_EQ(model.FristOpenTime, kStart);
}

TEST_F(UserModelTest, FirstOpenAppHoldsOnlyDuringTheVeryFirstRun) {
    EXPECT_TRUE(UserModel::Instance().FirstOpenApp());
    // The running model still answers true while the store already says false, so the value of
    // this run is kept in memory.
    EXPECT_EQ(m_Store.GetString("m_FirstOpenApp"), "false") << "written as soon as it was read";
    Relaunch();
    EXPECT_FALSE(UserModel::Instance().FirstOpenApp());
}

// The key is the bare date and the count goes up once when a model is built: two runs on 3 May
// give 2.
TEST_F(UserModelTest, AppStartsAreCountedPerDayUnderTheDateOfTheRun) {
    EXPECT_EQ(UserModel::Instance().OpenNum(), 1);
    Relaunch();
    EXPECT_EQ(UserModel::Instance().OpenNum(), 2);
    EXPECT_EQ(m_Store.GetInt("2024-05-03"), 2);

    // Past midnight the running model keeps its day; the next run starts a new one.
    WallClock::Main().Advance(3 * kHour);
    // It is now 01:00 on 4 May, but the model fixed its key when it was built, so the 7 goes to 3
    // May.
    UserModel::Instance().SetOpenNum(7);
    EXPECT_EQ(m_Store.GetInt("2024-05-03"), 7);
    EXPECT_FALSE(m_Store.HasKey("2024-05-04"));
    Relaunch();
    // A model built after midnight finds no entry for 4 May and starts again at 1.
    EXPECT_EQ(UserModel::Instance().OpenNum(), 1);
    EXPECT_EQ(m_Store.GetInt("2024-05-04"), 1);
    EXPECT_EQ(m_Store.GetInt("2024-05-03"), 7);
}

TEST_F(UserModelTest, EveryPropertyWritesItsKeyAtOnceAndTheNextRunReadsIt) {
    // Pairs a key with the getter and setter that must use it. A new stored flag needs one more
    // row in the table below.
    struct Flag {
        const char* key;
        bool (UserModel::*get)() const;
        void (UserModel::*set)(bool);
    };
    const Flag flags[] = {
        {"m_NewInstal", &UserModel::NewInstal, &UserModel::SetNewInstal},
        {"m_RemoveAds", &UserModel::RemoveAds, &UserModel::SetRemoveAds},
        {"m_FirstBoold", &UserModel::FirstBoold, &UserModel::SetFirstBoold},
        {"m_FirstPassLevel", &UserModel::FirstPassLevel, &UserModel::SetFirstPassLevel},
        {"m_FirstDefeatedLevel", &UserModel::DefeatedLevel, &UserModel::SetDefeatedLevel},
        {"m_FirstHeCheng", &UserModel::FirstHeCheng, &UserModel::SetFirstHeCheng},
        {"m_FirstShowBox", &UserModel::FirstShowBox, &UserModel::SetFirstShowBox},
        {"m_FirstClickBox", &UserModel::FirstClickBox, &UserModel::SetFirstClickBox},
        {"m_FirstClickBoxFree", &UserModel::FirstClickBoxFree, &UserModel::SetFirstClickBoxFree},
        {"m_FirstGameTime", &UserModel::FirstGameTime, &UserModel::SetFirstGameTime},
        {"m_FirstCloseApp", &UserModel::FirstCloseApp, &UserModel::SetFirstCloseApp},
    };
    struct Counter {
        const char* key;
        int (UserModel::*get)() const;
        void (UserModel::*set)(int);
    };
    const Counter counters[] = {
        {"m_ShowNotNetNum", &UserModel::ShowNotNetNum, &UserModel::SetShowNotNetNum},
        {"m_VideoNum", &UserModel::VideoNum, &UserModel::SetVideoNum},
        {"ShowRateNum", &UserModel::ShowRateNum, &UserModel::SetShowRateNum},
    };
    const DateTime closed = DateTime::FromCivil(2024, 4, 30, 8, 15, 42);

    UserModel& model = UserModel::Instance();
    std::vector<bool> flipped;
    for (const Flag& flag : flags) {
        // Writing the opposite of the current value makes sure the next run cannot pass by
        // returning its default.
        flipped.push_back(!(model.*flag.get)());
        (model.*flag.set)(flipped.back());
        EXPECT_EQ(m_Store.GetString(flag.key), flipped.back() ? "true" : "false") << flag.key;
    }
    // The counters get 3, 7 and 11, all different, so two mixed-up keys would be noticed. The
    // second loop counts up the same way.
    int value = 3;
    for (const Counter& counter : counters) {
        (model.*counter.set)(value);
        EXPECT_EQ(m_Store.GetInt(counter.key), value) << counter.key;
        value += 4;
    }
    model.SetCloseRate(closed);
    EXPECT_EQ(m_Store.GetString("m_CloseRate"), "2024-04-30 08:15:42");

    Relaunch();
    UserModel& next = UserModel::Instance();
    // The flags are visited in the same order as when they were flipped, so the iterator stays in
    // step with them.
    auto expected = flipped.begin();
    for (const Flag& flag : flags) EXPECT_EQ((next.*flag.get)(), *expected++) << flag.key;
    value = 3;
    for (const Counter& counter : counters) {
        EXPECT_EQ((next.*counter.get)(), value) << counter.key;
        value += 4;
    }
    EXPECT_EQ(next.CloseRate(), closed);
}

// A return shows the ad when it is the last of its cycle. The model starts with a cycle of 5 for
// the first 24 hours and 3 after that.
TEST_F(UserModelTest, HomePageRuleShowsOnTheLastReturnsOfEachCycle) {
    m_Engine.StepFixed();  // game time past the zero cooldowns
    UserModel& model = UserModel::Instance();
    EXPECT_EQ(ShowingReturns(model, 10), (std::vector<int>{5, 10}));

    WallClock::Main().Advance(24 * kHour);
    // HomeBack stands at 10, so these are returns 11 to 19, and the multiples of 3 among them are
    // 12, 15 and 18. The position in the cycle comes from the total, not from the moment the phase
    // changed.
    EXPECT_EQ(ShowingReturns(model, 9), (std::vector<int>{12, 15, 18})) << "counting goes on from the run's total";
    model.HomeBack = 0;
    EXPECT_EQ(ShowingReturns(model, 9), (std::vector<int>{3, 6, 9}));
}

TEST_F(UserModelTest, HomePageRuleSwitchesCyclesAtGameHour) {
    m_Engine.StepFixed();
    UserModel& model = UserModel::Instance();
    model.HomeBack = 3;  // the third return of a cycle: shows only in the later phase
    // One second before the limit the cycle is still 5 and the third return shows nothing. At
    // exactly 24 hours the later cycle of 3 applies.
    WallClock::Main().Set(model.FristOpenTime.AddSeconds(24 * kHour - 1));
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    WallClock::Main().Set(model.FristOpenTime.AddSeconds(24 * kHour));
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());
}

TEST_F(UserModelTest, HomePageRuleShowsAsManyReturnsPerCycleAsConfigured) {
    m_Engine.StepFixed();
    UserModel& model = UserModel::Instance();
    // With two showing returns in a cycle of 5, the fourth and fifth of each cycle qualify.
    model.show_interstitial_homepage_num_before = 2;
    model.show_interstitial_homepage_num_later = 3;
    EXPECT_EQ(ShowingReturns(model, 10), (std::vector<int>{4, 5, 9, 10}));
    WallClock::Main().Advance(24 * kHour);
    model.HomeBack = 0;
    EXPECT_EQ(ShowingReturns(model, 4), (std::vector<int>{1, 2, 3, 4})) << "every return of a cycle of 3";
}

TEST_F(UserModelTest, HomePageRuleNeverShowsWithAZeroCycleLength) {
    // Far beyond any cooldown, so an empty result can only come from the cycle length.
    m_Engine.Step(100.0f);
    UserModel& model = UserModel::Instance();
    ApplyAdFacadeValues(model);
    EXPECT_TRUE(ShowingReturns(model, 20).empty());
    WallClock::Main().Advance(24 * kHour);
    EXPECT_TRUE(ShowingReturns(model, 20).empty());

    // Only the later phase switched off: the early phase still shows, the later one never.
    model.interstitial_homepage_JuNum_before = 5;
    // The clock goes back to the first opening to return to the early phase, and HomeBack is set
    // to 0 because the earlier calls left it at 40.
    WallClock::Main().Set(model.FristOpenTime);
    model.HomeBack = 0;
    EXPECT_EQ(ShowingReturns(model, 5), (std::vector<int>{5}));
    WallClock::Main().Advance(24 * kHour);
    EXPECT_TRUE(ShowingReturns(model, 20).empty());
}

TEST_F(UserModelTest, HomePageRuleWaitsStrictlyLongerThanTheCooldowns) {
    UserModel& model = UserModel::Instance();
    ApplyAdFacadeValues(model);
    // With the cycle length and the number of showing returns both at 1, only the cooldowns can
    // still say no.
    model.interstitial_homepage_JuNum_before = 1;  // every return may show
    model.HomeBack = 1;

    // Quarter seconds are exact in binary floating point, so the sums below hit the limit of 10
    // exactly: 10.0 is still too early, 10.25 is enough.
    m_Engine.Step(10.0f);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad()) << "exactly 10 s after the start";
    m_Engine.Step(0.25f);
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());

    // The wait starts anew from this time. The next two steps add up to 10.0 and must still be
    // refused.
    model.LastShowNextAdTime = engine::Time::TimeSinceStart();  // an interstitial just closed
    m_Engine.Step(9.75f);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    m_Engine.Step(0.25f);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad()) << "exactly 10 s after the interstitial";
    m_Engine.Step(0.25f);
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());

    // The video has a cooldown of its own, which holds the ad back although the wait since the
    // last interstitial is already over.
    model.SetVideoTime();  // a rewarded video just paid out
    m_Engine.Step(10.0f);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad()) << "exactly 10 s after the video";
    m_Engine.Step(0.25f);
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());
}

TEST_F(UserModelTest, SetVideoTimeCountsTheVideoAndStoresTheCount) {
    // Moves game time away from zero, so the recorded video time can be told from an unset one.
    m_Engine.Step(4.5f);
    UserModel& model = UserModel::Instance();
    model.SetVideoTime();
    model.SetVideoTime();
    EXPECT_FLOAT_EQ(model.LastVideoAdTime, 4.5f);
    EXPECT_EQ(model.VideoNum(), 2);
    EXPECT_EQ(m_Store.GetInt("m_VideoNum"), 2);
    Relaunch();
    EXPECT_EQ(UserModel::Instance().VideoNum(), 2);
}

TEST_F(UserModelTest, PaidOutVideosReachTheModelThroughTheAdService) {
    // The event is static, so the final check compares with this count instead of expecting none.
    const std::size_t before = SDKMgr::WatchVideoClose.Count();
    m_Engine.Step(2.0f);
    // Building the model is what connects it to the event; without this call the video would go
    // unnoticed.
    UserModel::Instance();
    SDKMgr::WatchVideoClose.Invoke();
    EXPECT_EQ(UserModel::Instance().VideoNum(), 1);
    EXPECT_FLOAT_EQ(UserModel::Instance().LastVideoAdTime, 2.0f);

    SingletonRegistry::ResetAll();
    EXPECT_EQ(SDKMgr::WatchVideoClose.Count(), before) << "a relaunch leaves no handler of the old model";
}

TEST_F(UserModelTest, GameOverRuleSkipsOnlyTheFirstLevelEndEver) {
    // The first question ever is answered with no and stores the flag at once. The question right
    // after it, and the one after a relaunch, find the flag and are answered with yes.
    EXPECT_FALSE(UserModel::Instance().ShowInterstitial_gameover_Ad());
    EXPECT_EQ(m_Store.GetString("firstGameGameOver"), "true");
    EXPECT_TRUE(UserModel::Instance().ShowInterstitial_gameover_Ad());
    Relaunch();
    EXPECT_TRUE(UserModel::Instance().ShowInterstitial_gameover_Ad());
}

}  // namespace
}  // namespace armory
