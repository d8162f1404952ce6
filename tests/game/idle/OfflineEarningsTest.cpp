/*
 * Checks how time away turns into gold. A stored moment becomes a number of whole seconds between
 * 0 and 7200, and those seconds pay half the normal income. From a minimum absence upwards a
 * window holds the amount until it goes; below it the gold is paid at once and the follow-up runs
 * immediately. The tests set that minimum themselves through a shared constant, and tear-down puts
 * it back. Video offers are recorded from the dispatcher to show whether a window made one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/config/Const.h"
#include "game/core/EventArgs.h"
#include "game/idle/OfflineEarnings.h"
#include "game/idle/Reward_Offline_Windows.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "tests/game/ads/AdTestWorld.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory {
namespace {

// Time away pays half of this, so the longest counted absence gives 7200 * 10 / 2 = 36000.
const Decimal kTenPerSecond(10);

// A fresh save, the wall clock standing at kStart and a scene canvas for the offline window.
class OfflineEarningsTest : public test::AdTestWorld {
protected:
    void SetUp() override {
        AdTestWorld::SetUp();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        m_Scene.emplace();
        m_Scene->HandToManager();
        Frames(1);
        // Each event is kept as "showType,obj". The cast is to a reference, so an event carrying
        // other arguments throws instead of being recorded wrongly.
        Dispatcher::getInstance().AddObserver(
            m_Scene->m_Canvas, EventName::VideoLog, [this](EventRecord* record) {
                const auto& log = dynamic_cast<VideoLogArgs&>(*record);
                m_VideoLogs.push_back(std::to_string(log.showType) + "," + std::to_string(log.obj));
            });
    }
    void TearDown() override {
        // Windows still open run their close actions while this fixture is whole.
        engine::SceneObject::Destroy(&m_Scene->m_Canvas);
        // The frame runs before the constants and the base world are taken down, because close
        // actions may still use them and also count into m_Afterwards.
        Frames(1);
        // The tests overwrite static values, which would otherwise carry over into the next test.
        Const::ResetToBuiltIns();
        AdTestWorld::TearDown();
    }

    // A missing widget yields a text naming its path, so the failed comparison tells which one was
    // not found.
    static std::string TextOf(const Reward_Offline_Windows& window, const char* path) {
        const engine::SceneObject* widget = window.GetSceneObject().FindChild(path);
        return widget ? widget->GetComponent<engine::Text>()->String()
                      : "<missing " + std::string(path) + ">";
    }

    std::optional<test::SceneCanvas> m_Scene;
    std::vector<std::string> m_VideoLogs;
    // How often the follow-up passed to CalcOffLineGold has run.
    int m_Afterwards = 0;
};

struct AwayCase {
    const char* name;
    double secondsAway;  // negative: the stored moment lies in the future
    int counted;
};

class OfflineSecondsTest : public OfflineEarningsTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineSecondsTest, CountsWholeSecondsUpToTwoHours) {
    const AwayCase& c = GetParam();
    // The stored moment is the clock minus the time away. For -100 that lies 100 seconds ahead of
    // the clock and counts as 0, not as a negative time; 299.9 is cut to 299, not rounded to 300.
    EXPECT_EQ(OfflineEarnings::CountedSeconds(kStart.AddSeconds(-c.secondsAway), kStart), c.counted);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, OfflineSecondsTest,
                         ::testing::Values(AwayCase{"ThreeHours", 10800.0, 7200},
                                           AwayCase{"JustOverTwoHours", 7200.5, 7200},
                                           AwayCase{"TwoHoursExactly", 7200.0, 7200},
                                           AwayCase{"FractionIsCutOff", 299.9, 299},
                                           AwayCase{"ClockSetBack", -100.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineEarningsTest, ReadsTheMomentTheAppWasLeftAndLogsTheRawTime) {
    EXPECT_EQ(OfflineEarnings::SecondsSinceLeft(), 0) << "nothing stored counts as just now";
    PrefsStore::SetDateTime(OfflineEarnings::kOffLineTimeKey, kStart.AddSeconds(-3 * 3600));
    EXPECT_EQ(OfflineEarnings::SecondsSinceLeft(), 7200);
    // Both log lines carry the uncut 10800 seconds, although the value returned is capped at 7200.
    EXPECT_TRUE(engine::Log::Contains("离线总时长： 10800"));
    EXPECT_TRUE(engine::Log::Contains("离线计算收益时长： 10800"));
}

TEST_F(OfflineEarningsTest, ThreeHoursAtTenPerSecondOpenTheWindowWith36000) {
    // The 7200 counted seconds are above this minimum, so the window opens.
    Const::Default_OfflineTime = 300;
    PrefsStore::SetDateTime(OfflineEarnings::kOffLineTimeKey, kStart.AddSeconds(-3 * 3600));
    const Decimal goldBefore = PlayerModel::Instance().Gold();

    Reward_Offline_Windows* window = OfflineEarnings::CalcOffLineGold(
        kTenPerSecond, OfflineEarnings::SecondsSinceLeft(), [this] { ++m_Afterwards; });

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(UIMgr::Instance().OpenViewNames(), std::vector<std::string>{"Window_Offline"});
    // 7200 seconds at half of 10 gold give 36000; the video button offers three times that,
    // 108000.
    EXPECT_EQ(window->GoldNum(), Decimal(36000));
    EXPECT_EQ(window->GoldRewardNum(), Decimal(108000));
    EXPECT_EQ(TextOf(*window, "Panel/txtNum"), "36.0K");
    EXPECT_EQ(TextOf(*window, "Panel/btnOfflineVideo/txtRewardNum"), "108.0K");
    EXPECT_EQ(m_VideoLogs, std::vector<std::string>{"1,1"}) << "the offer was shown";
    EXPECT_TRUE(engine::Log::Contains("离线总收益每秒：10"));
    EXPECT_TRUE(engine::Log::Contains("离线总收益：36000"));
    EXPECT_EQ(PlayerModel::Instance().Gold(), goldBefore) << "paid when the window goes, not before";
    EXPECT_EQ(m_Afterwards, 0) << "the board's follow-up waits for the window";
}

// The expected pay is seconds * 10 / 2, so 299 seconds give 1495.
struct ShortAbsenceCase {
    const char* name;
    int minimumSeconds;
    int seconds;
    int paid;
};

class OfflineWithoutWindowTest : public OfflineEarningsTest,
                                 public ::testing::WithParamInterface<ShortAbsenceCase> {};

TEST_P(OfflineWithoutWindowTest, BelowTheMinimumPaysAtOnceAndOpensNothing) {
    const ShortAbsenceCase& c = GetParam();
    Const::Default_OfflineTime = c.minimumSeconds;
    const Decimal goldBefore = PlayerModel::Instance().Gold();

    EXPECT_EQ(OfflineEarnings::CalcOffLineGold(kTenPerSecond, c.seconds, [this] { ++m_Afterwards; }),
              nullptr);
    // Gives a window that opens late, or a follow-up that runs twice, the chance to show up in the
    // checks below.
    Frames(2);

    EXPECT_TRUE(UIMgr::Instance().OpenViewNames().empty());
    EXPECT_EQ(PlayerModel::Instance().Gold(), goldBefore + c.paid);
    EXPECT_EQ(m_Afterwards, 1);
    EXPECT_TRUE(m_VideoLogs.empty());
}

// One second under the minimum is the edge from below. A minimum of 7201 lies above the cap, so
// even the longest counted absence is paid without a window.
INSTANTIATE_TEST_SUITE_P(, OfflineWithoutWindowTest,
                         ::testing::Values(ShortAbsenceCase{"JustBelowTheMinimum", 300, 299, 1495},
                                           ShortAbsenceCase{"MinimumAboveTwoHours", 7201, 7200, 36000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The minimum is inclusive: 7200 seconds against 7200 opens the window, and the follow-up has to
// wait. The window is still open when the test ends, so it goes with the canvas in tear-down.
TEST_F(OfflineEarningsTest, TheMinimumItselfOpensTheWindow) {
    Const::Default_OfflineTime = 7200;
    EXPECT_NE(OfflineEarnings::CalcOffLineGold(kTenPerSecond, 7200, [this] { ++m_Afterwards; }), nullptr);
    EXPECT_EQ(m_Afterwards, 0);
}

}  // namespace
}  // namespace armory
