/*
 * Checks the static calls the game makes on SDKMgr and what the component does once it runs: it
 * hands pacing values to the user model, starts the attribution SDKs, passes toasts, links and
 * quitting on, and turns milestones into attribution events. Calls such as ShowToast work without
 * StartService, while ad requests then answer false. The milestone tests fill the save before the
 * service starts and compare what both attribution SDKs recorded, by name and by delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/SDKMgr.h"
#include "game/ads/sdk/AttributionSdk.h"
#include "game/ads/sdk/SecondAttributionSdk.h"
#include "game/core/EventArgs.h"
#include "game/model/UserModel.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

using SDKMgrTest = test::AdTestWorld;

TEST_F(SDKMgrTest, StartHandsThePacingValuesToTheUserModel) {
    UserModel& user = UserModel::Instance();
    StartService();
    // Changed after the component exists but before its first frame. The 25 reaches cd1 only if
    // the handover waits for that frame and reads the field.
    SDKMgr::Instacne()->interstitial_cd = 25;
    Frames(1);
    EXPECT_EQ(user.cd1, 25) << "the scene's value on the component is what counts";
    EXPECT_EQ(user.cd2, 10);
    EXPECT_EQ(user.gameHour, 24);
    EXPECT_EQ(user.interstitial_homepage_JuNum_before, 0);
    EXPECT_EQ(user.interstitial_homepage_JuNum_later, 0);
    EXPECT_EQ(user.show_interstitial_homepage_num_before, 1);
    EXPECT_EQ(user.show_interstitial_homepage_num_later, 1);
    EXPECT_EQ(user.interstitial_gameover_JuNum_before, 1);
    EXPECT_TRUE(engine::Application::Main().KeepScreenAwake());
}

TEST_F(SDKMgrTest, AttributionSdksStartWithTheirKeysAndCollectedParameters) {
    StartService();
    EXPECT_TRUE(AttributionSdk::Instance().IsStarted());
    const SecondAttributionSdk& second = SecondAttributionSdk::Instance();
    EXPECT_TRUE(second.IsConnected());
    // Compared in order, so a new, dropped or moved parameter fails here.
    EXPECT_EQ(second.CollectedParams(),
              (std::vector<std::string>{"ip_address", "advertising_id", "developer_device_id",
                                        "limit_ad_tracking", "referrer"}));
}

TEST_F(SDKMgrTest, ToastIsLoggedAndPresented) {
    std::vector<std::string> shown;
    SDKMgr::SetToastPresenter([&](const std::string& msg) { shown.push_back(msg); });
    SDKMgr::ShowToast("Not enough coins.");
    // The presenter is shared by the whole process and refers to the local list, so it is taken
    // out before that list goes away.
    SDKMgr::SetToastPresenter({});
    EXPECT_EQ(shown, std::vector<std::string>{"Not enough coins."});
    EXPECT_TRUE(engine::Log::Contains("Toast: Not enough coins."));
}

TEST_F(SDKMgrTest, NetworkErrorMessageBecomesAToast) {
    // Unlike a direct ShowToast, this path needs the running service, because the message arrives
    // through the dispatcher.
    StartService();
    MessageArgs args;
    args.message = "Network error, please retry.";
    Dispatcher::Instance().Notify(EventName::UI_NetError, &args);
    EXPECT_TRUE(engine::Log::Contains("Toast: Network error, please retry."));
}

// These calls need no service. The fixture's URL opener records each address instead of opening
// it, and quitting is just a request, which both the engine and the application must see.
TEST_F(SDKMgrTest, PlatformCalls) {
    SDKMgr::OpenMarketDetailPage();
    SDKMgr::ShowPrivacyPolicy();
    EXPECT_EQ(m_OpenedUrls, (std::vector<std::string>{AdSettings::Main().StorePagePrefix() +
                                                          engine::Application::Main().Identifier(),
                                                      AdSettings::Main().PrivacyPolicyUrl()}));
    EXPECT_EQ(SDKMgr::GetNotchHeight(), 0);
    EXPECT_TRUE(SDKMgr::IsWindows());
    SDKMgr::ShowExitDialog();
    EXPECT_TRUE(m_Engine.QuitRequested());
    EXPECT_TRUE(engine::Application::Main().QuitRequested());
}

TEST_F(SDKMgrTest, RequestsWithoutARunningServiceAnswerFalse) {
    std::vector<bool> results;
    SDKMgr::ShowRewardedVideo("reward_energy", [&](bool ok) { results.push_back(ok); });
    SDKMgr::ShowInterstitial("interstitial_gameover", [&](bool ok) { results.push_back(ok); });
    // No frame is stepped, so both answers must come within the calls themselves. A caller can
    // therefore be called back before its request returns.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // Each request puts up the wait overlay with 1 and takes it down with 0, even when it fails at
    // once. Without the 0 the game would stay behind the overlay.
    EXPECT_EQ(m_WaitEvents, (std::vector<int>{1, 0, 1, 0}));
}

// Milestones: which call, with which argument, for a player with how many ads and how old an install.
struct MilestoneCase {
    const char* name;
    void (*call)(int);
    int argument;
    int ads;
    double installAgeHours;
    const char* expectedEvent;  // nullptr: nothing is sent
};

// Joins the ad test world with one milestone case per test.
class AnalyticsMilestoneTest : public test::AdTestWorld,
                               public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(AnalyticsMilestoneTest, SentToBothSdksAfterTwoAndThreeSecondsOnlyWhenEngaged) {
    const MilestoneCase& c = GetParam();
    // The ad count and install time are saved before StartService, so they are there whenever the
    // service reads them. The fixture's clock stands at 10:00, so an age of 2 hours is saved as
    // 08:00 and one of 0.5 as 09:30.
    m_Store.SetInt("sum_count_", c.ads);
    m_Store.SetString("installDateTime", kStart.AddSeconds(-c.installAgeHours * 3600.0).ToString());
    // No ad is shown, so no ad event mixes in.
    AdSettings::Main().SetFillRate(0.0);
    StartService();
    RunFor(1.0);

    // Taken after a second of start-up, so that the delays below are measured from the call alone.
    const double calledAt = Now();
    c.call(c.argument);
    // Outlasts both delays, 2 and 3 seconds, so an empty list means that nothing was sent, not
    // that it is still on its way. It would also catch a repeated event.
    RunFor(5.0);

    const auto& first = AttributionSdk::Instance().SentEvents();
    const auto& second = SecondAttributionSdk::Instance().SentEvents();
    if (!c.expectedEvent) {
        EXPECT_TRUE(first.empty());
        EXPECT_TRUE(second.empty());
        return;
    }
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].name, c.expectedEvent);
    // The event name doubles as its single parameter, with the text 1 as the value.
    EXPECT_EQ(first[0].parameters, (std::map<std::string, std::string>{{c.expectedEvent, "1"}}));
    // The two SDKs are served a second apart, the first after 2 seconds and the second after 3.
    // The tolerance is three frames.
    EXPECT_NEAR(first[0].gameTime - calledAt, 2.0, 0.05);
    EXPECT_EQ(second[0].name, c.expectedEvent);
    EXPECT_NEAR(second[0].gameTime - calledAt, 3.0, 0.05);
    EXPECT_TRUE(engine::Log::Contains(std::string("attribution event ") + c.expectedEvent));
}

// Neighbouring cases show what decides. Level 15 with 10 ads sends an event after 2 hours but not
// after half an hour, and level 16 sends none even with 50 ads. Stage 10210 is reported as 210,
// that is, less 10000, while 10211 gives nothing. Likewise 12 has an event for LogItemLevelUp and
// 13 has none.
INSTANTIATE_TEST_SUITE_P(
    , AnalyticsMilestoneTest,
    ::testing::Values(
        MilestoneCase{"Level12With9Ads", SDKMgr::LogLevelUp, 12, 9, 2.0, nullptr},
        MilestoneCase{"Level15With10Ads", SDKMgr::LogLevelUp, 15, 10, 2.0, "B3NUbo_USER_15"},
        MilestoneCase{"Level15FreshInstall", SDKMgr::LogLevelUp, 15, 10, 0.5, nullptr},
        MilestoneCase{"Level16NoKey", SDKMgr::LogLevelUp, 16, 50, 2.0, nullptr},
        MilestoneCase{"Stage10210", SDKMgr::LogPassStackStage, 10210, 10, 2.0, "C3NlyUbo_STG_210"},
        MilestoneCase{"Stage10180", SDKMgr::LogPassStackStage, 10180, 10, 2.0, "C3NlyUbo_STG_180"},
        MilestoneCase{"Stage10211", SDKMgr::LogPassStackStage, 10211, 10, 2.0, nullptr},
        MilestoneCase{"Gun12", SDKMgr::LogItemLevelUp, 12, 10, 2.0, "I3NlyUbo_ITEM_12"},
        MilestoneCase{"Gun13", SDKMgr::LogItemLevelUp, 13, 10, 2.0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armory
