/*
 * Drives the ad service through game time and checks what its callers get back: the answer to a
 * request, the wait events, the saved ad count and the reload timing of two ad networks. Fill rate
 * and saved values that matter at start-up are set before StartService. A typical test then runs
 * the clock until the wanted network has its ads, asks for one and closes the overlay that
 * appears. The fixture records answers and notifications, while counters on the SDK objects show
 * which loads and shows took place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/AdBridge.h"
#include "game/ads/sdk/AdNetworkSdk.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/model/UserModel.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

using Format = MediationSdk::Format;

constexpr double kMediationReady = 1.0;      // mediation ads have loaded, the second network's not yet
// Waiting this long also changes who serves the request: with both networks ready, the cases below
// expect the second one.
constexpr double kSecondNetworkReady = 8.0;  // the second network's interstitial and rewarded ad too

class AdBridgeTest : public test::AdTestWorld {
protected:
    // Records the callback results and the order of the two video notifications.
    void WatchNotifications() {
        // Both handlers write to the same list, so a test sees their order as well as their
        // number.
        SDKMgr::WatchVideoClose.Add(this, [this] { m_Notifications.push_back("close"); });
        SDKMgr::WatchVideoSuss.Add(this, [this] { m_Notifications.push_back("suss"); });
    }
    // Answers are appended, not overwritten, so comparing the whole vector also catches a callback
    // that runs twice.
    AdDelegate::AdCallbackDelegate Record() {
        return [this](bool success) { m_Results.push_back(success); };
    }
    // The fallback of -1 tells a key that was not saved from a saved count of 0.
    int StoredAdCount() {
        // A second connection sees only what has reached the file.
        engine::KeyValueStore reader;
        EXPECT_TRUE(reader.Open(SaveFile()));
        return reader.GetInt("sum_count_", -1);
    }
    static bool Logged(const std::string& text) { return engine::Log::Contains(text); }

    std::vector<bool> m_Results;
    std::vector<std::string> m_Notifications;
};

TEST_F(AdBridgeTest, RewardedWithNoAdAnywhereAnswersFalseBeforeReturningAndReloads) {
    AdSettings::Main().SetFillRate(0.0);
    StartService();
    RunFor(2.0);
    WatchNotifications();
    // Read just before the request, so loads made during start-up drop out of the comparison.
    const int secondNetworkLoads = AdNetworkSdk::Instance().LoadAttempts(AdNetworkAd::Format::Rewarded);

    SDKMgr::ShowRewardedVideo("reward_energy", Record());

    EXPECT_EQ(m_Results, std::vector<bool>{false});
    // A request that finds no ad sends the same pair of wait events as one that shows an ad.
    EXPECT_EQ(m_WaitEvents, (std::vector<int>{1, 0}));
    EXPECT_TRUE(m_Notifications.empty());
    EXPECT_TRUE(Logged("Rewarded ad is not ready yet"));
    EXPECT_TRUE(Logged("Toast: No video available, try again later.")) << "the player is told";
    EXPECT_EQ(AdBridge::_totalAdsCount, 1) << "a delivered false counts too";
    EXPECT_EQ(AdNetworkSdk::Instance().LoadAttempts(AdNetworkAd::Format::Rewarded), secondNetworkLoads + 1);
    RunFor(10.0);
    EXPECT_EQ(m_Results, std::vector<bool>{false}) << "the late load failure finds nothing pending";
}

// Crosses the two networks with a late and an early close. The start-up time picks the network;
// the closing time decides the reward, which 5.5 s earns and 2 s does not.
struct RewardedCase {
    const char* name;
    double servedAfter;  // seconds of start-up before the request
    const char* attributionEvent;
    double closeAfter;  // seconds after the request
    bool expectReward;
};

class AdBridgeRewardedTest : public AdBridgeTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(AdBridgeRewardedTest, CallsBackOnceAndCountsOneAd) {
    const RewardedCase& c = GetParam();
    StartService();
    RunFor(c.servedAfter);
    WatchNotifications();

    SDKMgr::ShowRewardedVideo("reward_turntable", Record());
    EXPECT_TRUE(m_Results.empty()) << "a shown video answers when it ends, not at once";
    ASSERT_NE(Overlay(), nullptr);
    RunFor(c.closeAfter);
    // The video does not go away by itself within closeAfter, so the overlay must still be there
    // to be closed.
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->Close();
    // The answer may come some frames after the close, and a wrong second answer later still; ten
    // seconds leave time for both.
    RunFor(10.0);

    EXPECT_EQ(m_Results, std::vector<bool>{c.expectReward});
    // An early close sends neither notification, not even "close". With a reward, "close" comes
    // before "suss".
    EXPECT_EQ(m_Notifications,
              c.expectReward ? (std::vector<std::string>{"close", "suss"}) : std::vector<std::string>{});
    EXPECT_EQ(m_WaitEvents, (std::vector<int>{1, 0}));
    // The ad counts whether or not it earned the reward, and the saved value has to agree with the
    // one in memory.
    EXPECT_EQ(AdBridge::_totalAdsCount, 1);
    EXPECT_EQ(StoredAdCount(), 1);
    EXPECT_TRUE(Logged(std::string("attribution event ") + c.attributionEvent));
}

// With the prefix left empty, a case runs as
// AdBridgeRewardedTest.CallsBackOnceAndCountsOneAd/MediationWatched. GoogleTest needs the last
// part to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , AdBridgeRewardedTest,
    ::testing::Values(
        RewardedCase{"MediationWatched", kMediationReady, "ShowRewardedVideoMed", 5.5, true},
        RewardedCase{"MediationClosedEarly", kMediationReady, "ShowRewardedVideoMed", 2.0, false},
        RewardedCase{"SecondNetworkWatched", kSecondNetworkReady, "ShowRewardedAd_Adnet", 5.5, true},
        RewardedCase{"SecondNetworkClosedEarly", kSecondNetworkReady, "ShowRewardedAd_Adnet", 2.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBridgeTest, MediationRewardedRetriesDoubleUpTo64SecondsAndASuccessResets) {
    AdSettings::Main().SetFillRate(0.0);
    const double loadSeconds = AdSettings::Main().LoadSeconds();
    StartService();
    ASSERT_TRUE(RunUntil([] { return MediationSdk::Instance().IsInitialized(); }, 1.0));
    MediationSdk& sdk = MediationSdk::Instance();

    // The game time of each load attempt of the rewarded video.
    std::vector<double> attempts;
    // Polls the load counter and notes the time when it changes, so a time is exact to about a
    // frame, which the tolerance of 0.05 allows for. The counter is read afresh on entry, so loads
    // made before the call are not recorded.
    const auto runUntilAttempts = [&](std::size_t count) {
        int seen = sdk.LoadAttempts(Format::Rewarded);
        return RunUntil(
            [&] {
                if (sdk.LoadAttempts(Format::Rewarded) != seen) {
                    seen = sdk.LoadAttempts(Format::Rewarded);
                    attempts.push_back(Now());
                }
                return attempts.size() >= count;
            },
            400.0);
    };
    // The first load starts as the SDK comes up, before the counter is watched, so its time is
    // entered by hand.
    attempts.push_back(Now());
    ASSERT_TRUE(runUntilAttempts(8));
    // The gap between two attempts is the load itself plus the wait after it fails, so the load
    // time is taken off. Eight attempts give seven waits, 190 s in all, which fits the limit of
    // 400 s.
    std::vector<double> waits;
    for (std::size_t i = 1; i < attempts.size(); ++i)
        waits.push_back(attempts[i] - attempts[i - 1] - loadSeconds);
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(waits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(waits[i], expected[i], 0.05) << "retry " << i + 1;

    // The eighth attempt gets an ad: the series starts again from 2 s.
    AdSettings::Main().SetFillRate(1.0);
    // This load began before the fill rate was raised, so the rate at its end is what counts. The
    // next retry would be 64 s away, far beyond the 1 s allowed here.
    ASSERT_TRUE(RunUntil([&] { return sdk.IsRewardedAdReady(AdSettings::Main().MediationRewardID()); }, 1.0));
    EXPECT_EQ(Bridge().RetryMediationRewardAttempt(), 0);
    // Set back before the ad is shown, so that the reload after closing fails and starts a new
    // series of retries.
    AdSettings::Main().SetFillRate(0.0);
    SDKMgr::ShowRewardedVideo("", Record());
    ASSERT_NE(Overlay(), nullptr);
    ASSERT_EQ(sdk.Shows(Format::Rewarded), 1) << "the mediation SDK serves this one";
    Overlay()->Close();  // hidden: reloaded at once, and that load fails
    // Entry 0 is now just the moment of closing. Entry 1 is the reload and entry 2 its first
    // retry, which is why the wait is measured between 1 and 2.
    attempts.clear();
    attempts.push_back(Now());
    ASSERT_TRUE(runUntilAttempts(3));
    EXPECT_NEAR(attempts[2] - attempts[1] - loadSeconds, 2.0, 0.05);
}

TEST_F(AdBridgeTest, MediationInterstitialRetriesAfter3ThenEvery9Seconds) {
    AdSettings::Main().SetFillRate(0.0);
    StartService();
    ASSERT_TRUE(RunUntil([] { return MediationSdk::Instance().IsInitialized(); }, 1.0));
    MediationSdk& sdk = MediationSdk::Instance();
    // Same bookkeeping as for the rewarded video: the first load is entered by hand and later ones
    // when the counter changes. Three waits of 3 + 9 + 9 = 21 s plus the loads fit into the 60 s
    // allowed.
    std::vector<double> attempts{Now()};
    int seen = sdk.LoadAttempts(Format::Interstitial);
    ASSERT_TRUE(RunUntil(
        [&] {
            if (sdk.LoadAttempts(Format::Interstitial) != seen) {
                seen = sdk.LoadAttempts(Format::Interstitial);
                attempts.push_back(Now());
            }
            return attempts.size() >= 4;
        },
        60.0));
    const double load = AdSettings::Main().LoadSeconds();
    EXPECT_NEAR(attempts[1] - attempts[0] - load, 3.0, 0.05);
    EXPECT_NEAR(attempts[2] - attempts[1] - load, 9.0, 0.05);
    EXPECT_NEAR(attempts[3] - attempts[2] - load, 9.0, 0.05);
    EXPECT_TRUE(Logged("OnInterstitialFailedEvent No fill"));
}

TEST_F(AdBridgeTest, InterstitialWhileTheSecondNetworkLoadsAnswersFalseAndSchedulesNoSecondReload) {
    AdSettings::Main().SetFillRate(0.0);
    StartService();
    RunFor(1.0);
    // The flag covers the delay before a load as well as the load: it is already set here although
    // the network has not been asked once.
    ASSERT_TRUE(Bridge().IsInterstitialLoading());
    const auto loads = [] {
        return AdNetworkSdk::Instance().LoadAttempts(AdNetworkAd::Format::Interstitial);
    };
    ASSERT_EQ(loads(), 0);

    SDKMgr::ShowInterstitial("interstitial_homepage", Record());
    EXPECT_EQ(m_Results, std::vector<bool>{false});
    EXPECT_EQ(m_WaitEvents, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Logged("Interstitial ad is not ready yet"));

    // Long enough for a second scheduled reload to show in the counter. It also shows that the
    // failed load is not followed by another in that time.
    RunFor(20.0);
    EXPECT_EQ(loads(), 1) << "only the reload scheduled at start-up ran";
    EXPECT_TRUE(Logged("interstitial ad failed to load an ad with error : "));
    // Differs from the rewarded video, where a request answered with false adds one to the count.
    EXPECT_EQ(AdBridge::_totalAdsCount, 0) << "an interstitial not shown is not counted";
}

// Closing after one second still answers true, so the cases differ in the network and not in the
// time of closing.
struct InterstitialCase {
    const char* name;
    double servedAfter;
    const char* attributionEvent;
};

class AdBridgeInterstitialTest : public AdBridgeTest,
                                 public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(AdBridgeInterstitialTest, ShownAndClosedAnswersTrueOnceAndRecordsTheTime) {
    const InterstitialCase& c = GetParam();
    StartService();
    RunFor(c.servedAfter);

    SDKMgr::ShowInterstitial("interstitial_gameover", Record());
    EXPECT_EQ(AdBridge::_totalAdsCount, 1) << "counted when shown";
    ASSERT_NE(Overlay(), nullptr);
    RunFor(1.0);
    Overlay()->Close();
    // The answer arrives shortly after Close, so the closing time is read when it comes in. The
    // five seconds that follow would expose a second answer or a later change of the recorded
    // time.
    ASSERT_TRUE(RunUntil([&] { return !m_Results.empty(); }, 1.0));
    const double closedAt = Now();
    RunFor(5.0);

    EXPECT_EQ(m_Results, std::vector<bool>{true});
    EXPECT_EQ(m_WaitEvents, (std::vector<int>{1, 0}));
    EXPECT_NEAR(UserModel::Instance().LastShowNextAdTime, closedAt, 0.05);
    EXPECT_EQ(StoredAdCount(), 1);
    EXPECT_TRUE(Logged(std::string("attribution event ") + c.attributionEvent));
}

INSTANTIATE_TEST_SUITE_P(
    , AdBridgeInterstitialTest,
    ::testing::Values(InterstitialCase{"Mediation", kMediationReady, "ShowInterstitialMed"},
                      InterstitialCase{"SecondNetwork", kSecondNetworkReady, "ShowInterstitialAd_Adnet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBridgeTest, SecondNetworkInterstitialReloadsThreeSecondsAfterClosing) {
    StartService();
    RunFor(kSecondNetworkReady);
    const auto loads = [] {
        return AdNetworkSdk::Instance().LoadAttempts(AdNetworkAd::Format::Interstitial);
    };
    ASSERT_EQ(loads(), 1);
    SDKMgr::ShowInterstitial("", Record());
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->Close();
    ASSERT_TRUE(RunUntil([&] { return !m_Results.empty(); }, 1.0));
    EXPECT_TRUE(Logged("Interstitial Ad full screen content closed."));
    // Loading is reported from the moment the ad closes, although the counter stays at 1 until the
    // delay is over.
    EXPECT_TRUE(Bridge().IsInterstitialLoading());
    // The two runs bracket the delay: nothing at 2.9 s, the second load by 3.1 s.
    RunFor(2.9);
    EXPECT_EQ(loads(), 1);
    RunFor(0.2);
    EXPECT_EQ(loads(), 2);
}

TEST_F(AdBridgeTest, MRecShowsAfterTheDelayAndAnEarlyHideCancelsIt) {
    StartService();
    RunFor(kMediationReady);
    MediationSdk& sdk = MediationSdk::Instance();
    const std::string banner = AdSettings::Main().MediationBannerID();
    const std::string mrec = AdSettings::Main().MediationNativeID();
    ASSERT_TRUE(Bridge().IsMRecAdLoaded());
    ASSERT_TRUE(sdk.IsBannerVisible(banner));
    EXPECT_EQ(sdk.BannerBackgroundColor(banner), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(sdk.IsMRecVisible(mrec)) << "hidden as soon as it loaded";

    // The banner goes at once, while the MRec waits. It is still hidden at 1.6 s and visible at
    // 1.75 s, so the delay ends between the two.
    Bridge().ShowMRecAds();
    EXPECT_FALSE(sdk.IsBannerVisible(banner));
    RunFor(1.6);
    EXPECT_FALSE(sdk.IsMRecVisible(mrec));
    RunFor(0.15);
    EXPECT_TRUE(sdk.IsMRecVisible(mrec));
    Bridge().HideMRecAds();
    EXPECT_FALSE(sdk.IsMRecVisible(mrec));
    EXPECT_TRUE(sdk.IsBannerVisible(banner));

    // Hidden again after 1.0 s, while the show is still pending, so hiding has to drop the pending
    // show as well.
    Bridge().ShowMRecAds();
    RunFor(1.0);
    Bridge().HideMRecAds();
    bool everShown = false;
    // Looks after each frame instead of once at the end, so an MRec that appears briefly and
    // vanishes is caught too.
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        everShown = everShown || sdk.IsMRecVisible(mrec);
    }
    EXPECT_FALSE(everShown);
    EXPECT_TRUE(sdk.IsBannerVisible(banner));
}

TEST_F(AdBridgeTest, InitCompleteIsSentOnceWhenTheSecondNetworkIsUp) {
    int received = 0;
    engine::SceneObject& observer = engine::SceneObject::Create("InitObserver");
    Dispatcher::Instance().AddObserver(observer, EventName::InitComplete, [&](EventRecord*) { ++received; });
    StartService();
    Frames(1);
    EXPECT_EQ(received, 0) << "the SDK answers later, never inside the start-up call";
    ASSERT_TRUE(RunUntil([&] { return received > 0; }, 1.0));
    // The counter goes up with each delivery, so a repeat sent during later loads would show here.
    RunFor(30.0);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(AdService::Start(m_Scratch.Path()).Name(), AdService::kObjectName);
    RunFor(5.0);
    EXPECT_EQ(received, 1) << "a second start returns the running service";
}

TEST_F(AdBridgeTest, AppOpenAdShowsWhenThePauseEnds) {
    StartService();
    RunFor(kMediationReady);
    EXPECT_EQ(Overlay(), nullptr) << "none was ready when the SDK came up";
    // The start of the pause must show nothing; the ad belongs to the return to the game.
    m_Engine.NotifyPause(true);
    EXPECT_EQ(Overlay(), nullptr);
    m_Engine.NotifyPause(false);
    ASSERT_NE(Overlay(), nullptr);
    const auto loads = [] { return MediationSdk::Instance().LoadAttempts(Format::AppOpen); };
    // Read while the ad is on screen, so the load that supplied it is already included.
    const int before = loads();
    Overlay()->Close();
    RunFor(0.1);
    EXPECT_EQ(loads(), before + 1) << "the next one loads once it is hidden";
    RunFor(3.0);
    EXPECT_TRUE(Logged("attribution event ShowAppOpenAd"));
}

TEST_F(AdBridgeTest, StoredInstallDateIsReadBackAndKept) {
    m_Store.SetString("installDateTime", "2024-04-30 08:15:00");
    StartService();
    Frames(1);
    EXPECT_EQ(Bridge().InstallDateTime(), engine::DateTime::FromCivil(2024, 4, 30, 8, 15, 0));
    // The test clock starts at 2024-05-01 10:00:00. From 08:15 the day before that is 24 h + 1 h
    // 45 min = 25.75 h.
    EXPECT_NEAR(Bridge().GetInstallTimeSeconds(), 25.75 * 3600.0, 1.0);
    EXPECT_EQ(m_Store.GetString("installDateTime"), "2024-04-30 08:15:00");
}

TEST_F(AdBridgeTest, FirstStartStoresTheInstallDateAsLocalText) {
    StartService();
    Frames(1);
    // With nothing saved, start-up writes the current time. The text holds whole seconds and no
    // time zone.
    EXPECT_EQ(m_Store.GetString("installDateTime"), "2024-05-01 10:00:00");
    EXPECT_EQ(Bridge().InstallDateTime(), kStart);
}

TEST_F(AdBridgeTest, UnreadableInstallDateIsLoggedAndRewrittenAsNow) {
    m_Store.SetString("installDateTime", "yesterday-ish");
    StartService();
    Frames(1);
    EXPECT_TRUE(Logged("installDateTime holds \"yesterday-ish\""));
    // Text that cannot be parsed does not stop start-up: the install age begins at zero, and the
    // entry is overwritten with a date that can be read.
    EXPECT_NEAR(Bridge().GetInstallTimeSeconds(), 0.0, 1.0);
    EXPECT_EQ(m_Store.GetString("installDateTime"), Bridge().InstallDateTime().ToString());
}

// The cases need ten ads per unit of param, so 2 asks for 20. The age limit does not grow with it:
// 7200 s is enough for param 2.
struct CountCase {
    const char* name;
    int ads;
    double installAgeSeconds;
    int param;
    bool expected;
};

class AdBridgeCountTest : public AdBridgeTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AdBridgeCountTest, VideoCountMeetsNeedsTheAdsAndMoreThanAnHour) {
    const CountCase& c = GetParam();
    // Saved before the service starts, so that start-up picks it up as the running count.
    m_Store.SetInt("sum_count_", c.ads);
    StartService();
    Frames(1);
    // Set relative to the date start-up has just stored, which makes the age exact to the second:
    // 3600 s is not enough, 3601 s is.
    engine::WallClock::Main().Set(Bridge().InstallDateTime().AddSeconds(c.installAgeSeconds));
    EXPECT_EQ(Bridge().isVideoCountMeet(c.param), c.expected);
}

// The cases sit on both sides of a limit. Those short of ads have an age of two hours, so the ad
// count alone can fail them.
INSTANTIATE_TEST_SUITE_P(, AdBridgeCountTest,
                         ::testing::Values(CountCase{"TenAdsExactlyAnHour", 10, 3600.0, 1, false},
                                           CountCase{"TenAdsJustOverAnHour", 10, 3601.0, 1, true},
                                           CountCase{"NineAds", 9, 7200.0, 1, false},
                                           CountCase{"NineteenAdsForTwoTimesTheLimit", 19, 7200.0, 2, false},
                                           CountCase{"TwentyAdsForTwoTimesTheLimit", 20, 7200.0, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armory
