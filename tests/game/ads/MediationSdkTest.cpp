/*
 * Drives the mediation SDK without the bridge and checks which events it raises and in what order.
 * SetUp turns the callbacks into short texts in m_Events, so a test compares one list and clears
 * it between steps to keep what matters. The order of calls is to set a well-formed key,
 * initialise, load a unit and then show it, with frames stepped in between because results arrive
 * later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/ads/sdk/MediationSdk.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

constexpr const char* kUnit = "unit-a";

// The SDK on its own, as the bridge sees it: what it reports, in order.
class MediationSdkTest : public test::AdTestWorld {
protected:
    // The base SetUp resets the singletons, so the handlers are added after it, to the instance
    // that the test will use.
    void SetUp() override {
        AdTestWorld::SetUp();
        MediationSdk& sdk = Sdk();
        sdk.OnSdkInitializedEvent.Add(this, [this] { m_Events.push_back("initialised"); });
        sdk.Rewarded.OnAdLoadedEvent.Add(
            this, [this](const std::string& id) { m_Events.push_back("loaded " + id); });
        sdk.Rewarded.OnAdLoadFailedEvent.Add(this,
                                             [this](const std::string&, const MediationSdk::ErrorInfo& e) {
                                                 m_Events.push_back("load failed: " + e.message);
                                             });
        sdk.Rewarded.OnAdDisplayFailedEvent.Add(this,
                                                [this](const std::string&, const MediationSdk::ErrorInfo& e) {
                                                    m_Events.push_back("display failed: " + e.message);
                                                });
        sdk.Rewarded.OnAdReceivedRewardEvent.Add(
            this, [this](const std::string&) { m_Events.push_back("reward"); });
        sdk.Rewarded.OnAdHiddenEvent.Add(this, [this](const std::string&) { m_Events.push_back("hidden"); });
    }
    static MediationSdk& Sdk() { return MediationSdk::Instance(); }
    // Leaves m_Events empty, so a test's own list starts after the initialised event. The extra
    // 0.05 seconds are three frames at 60 a second.
    void Initialise() {
        Sdk().SetSdkKey(AdSettings::Main().MediationSdkKey());
        Sdk().InitializeSdk();
        ASSERT_TRUE(m_Events.empty()) << "reported in a later frame";
        RunFor(MediationSdk::kInitSeconds + 0.05);
        ASSERT_EQ(m_Events, std::vector<std::string>{"initialised"});
        m_Events.clear();
    }
    // Waits slightly longer than the load time, so on return the load has either filled or failed.
    void LoadRewarded() {
        Sdk().LoadRewardedAd(kUnit);
        RunFor(AdSettings::Main().LoadSeconds() + 0.05);
    }

    std::vector<std::string> m_Events;
};

// A refused key raises no event here, so code that waits for the initialised event would wait
// without end.
TEST_F(MediationSdkTest, AMalformedKeyNeverInitialises) {
    Sdk().SetSdkKey("short");
    Sdk().InitializeSdk();
    RunFor(2.0);
    EXPECT_FALSE(Sdk().IsInitialized());
    EXPECT_TRUE(m_Events.empty());
}

TEST_F(MediationSdkTest, LoadsFollowTheFillRateAndTheNetwork) {
    Initialise();
    Sdk().LoadRewardedAd(kUnit);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_FALSE(Sdk().IsRewardedAdReady(kUnit));
    // Looks just before and just after the load is due: with the default of 0.5 seconds, at 0.45
    // and then at 0.55.
    RunFor(AdSettings::Main().LoadSeconds() - 0.05);
    EXPECT_TRUE(m_Events.empty()) << "a load takes its time";
    RunFor(0.1);
    EXPECT_EQ(m_Events, std::vector<std::string>{std::string("loaded ") + kUnit});
    EXPECT_TRUE(Sdk().IsRewardedAdReady(kUnit));

    const std::string other = "unit-b";
    AdSettings::Main().SetFillRate(0.0);
    m_Events.clear();
    Sdk().LoadRewardedAd(other);
    RunFor(1.0);
    engine::Application::Main().SetInternetReachable(false);
    // Back to full fill, so that the lost network is the one reason left for the second load to
    // fail.
    AdSettings::Main().SetFillRate(1.0);
    Sdk().LoadRewardedAd(other);
    RunFor(1.0);
    EXPECT_EQ(m_Events,
              (std::vector<std::string>{"load failed: No fill", "load failed: No network connection"}));
    EXPECT_FALSE(Sdk().IsRewardedAdReady(other));
}

TEST_F(MediationSdkTest, PartialFillRateGetsRoughlyThatShareOfAds) {
    Initialise();
    AdSettings::Main().SetFillRate(0.3);
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        LoadRewarded();
        if (Sdk().IsRewardedAdReady(kUnit)) {
            ++filled;
            // The ad has to be used up, or the next round would find it still ready and count it
            // again. Closing it frees the screen for the next one.
            Sdk().ShowRewardedAd(kUnit);
            Overlay()->Close();
            Frames(1);
        }
    }
    // At a rate of 0.3, 200 loads give 60 ads on average, with a standard deviation of about 6.5.
    // The bounds lie 25 away, nearly four deviations, so chance alone rarely breaks them.
    EXPECT_GT(filled, 35);
    EXPECT_LT(filled, 85);
}

// One way to watch a rewarded ad: how fast game time runs, how long the ad stays open and whether
// the reward is then due.
struct OverlayCase {
    const char* name;
    float timeScale;
    double closeAfter;  // real seconds
    bool rewarded;
};

// Adds the case to the SDK fixture, so the overlay test shares its helpers and event list.
class MediationSdkOverlayTest : public MediationSdkTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(MediationSdkOverlayTest, RewardOnlyWhenTheRealTimeCountdownHasEnded) {
    const OverlayCase& c = GetParam();
    Initialise();
    LoadRewarded();
    m_Events.clear();
    // Set only after loading, because Initialise and LoadRewarded wait on game time, and at scale
    // 0 that wait would not end.
    m_Engine.GetTime().timeScale = c.timeScale;
    Sdk().ShowRewardedAd(kUnit);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Sdk().IsRewardedAdReady(kUnit)) << "an ad on screen is used up";
    EXPECT_EQ(Overlay()->GetSceneObject().Name(), "AdOverlay");
    // Counts frames because game time may be standing still. At 60 a second, 4.5 seconds are 270
    // frames and 5.5 seconds are 330, one on each side of the 5 second countdown. Adding 0.5
    // rounds to the nearest whole frame.
    const int frames = static_cast<int>(c.closeAfter * 60.0 + 0.5);
    Frames(frames);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->PlayedOut(), c.rewarded);
    // The remainder stops at zero: closing after 4.5 seconds leaves 0.5, and after 5.5 it leaves 0
    // rather than -0.5.
    EXPECT_NEAR(Overlay()->RemainingSeconds(),
                std::max(0.0, AdSettings::Main().AdCountdownSeconds() - c.closeAfter), 0.05);
    Overlay()->Close();
    Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(engine::SceneObject::FindByName("AdOverlay"), nullptr);
    // The hidden event comes either way. When a reward is due it must come first, so a listener
    // knows the outcome by the time the ad is gone.
    EXPECT_EQ(m_Events, c.rewarded ? (std::vector<std::string>{"reward", "hidden"})
                                   : std::vector<std::string>{"hidden"});
}

// The last case has time scale 0 and still earns the reward, which a countdown on game time would
// never reach. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MediationSdkOverlayTest,
                         ::testing::Values(OverlayCase{"ClosedEarly", 1.0f, 4.5, false},
                                           OverlayCase{"WatchedToTheEnd", 1.0f, 5.5, true},
                                           OverlayCase{"WatchedWhileTheGameIsPaused", 0.0f, 5.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationSdkTest, OverlayOutlivesASceneSwitchAndBlocksASecondAd) {
    Initialise();
    LoadRewarded();
    // The second ad is loaded before the first is shown, so the refusal below comes from the busy
    // screen and not from a lack of ads.
    Sdk().LoadRewardedAd("unit-b");
    RunFor(1.0);
    m_Events.clear();
    Sdk().ShowRewardedAd(kUnit);
    // An empty scene is enough, since only the switch matters. Two frames give it time to take
    // effect.
    m_Engine.Scenes().RegisterBuilder("Home", [](engine::Scene&) {});
    m_Engine.Scenes().LoadScene("Home");
    Frames(2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_NE(engine::SceneObject::FindByName("AdOverlay"), nullptr);

    Sdk().ShowRewardedAd("unit-b");
    Frames(1);
    EXPECT_EQ(m_Events, std::vector<std::string>{"display failed: Another ad is on screen"});
    EXPECT_TRUE(Sdk().IsRewardedAdReady("unit-b")) << "it stays ready for later";
}

TEST_F(MediationSdkTest, BannerAppearsOnceLoadedAndShown) {
    Initialise();
    Sdk().CreateBanner(kUnit, MediationSdk::AdViewPosition::BottomCenter);
    // Shown before it has loaded: the request is remembered, and the banner appears once the load
    // is done, without a second call.
    Sdk().ShowBanner(kUnit);
    EXPECT_FALSE(Sdk().IsBannerVisible(kUnit));
    RunFor(1.0);
    EXPECT_TRUE(Sdk().IsBannerVisible(kUnit));
    Sdk().HideBanner(kUnit);
    EXPECT_FALSE(Sdk().IsBannerVisible(kUnit));
}

}  // namespace
}  // namespace armory
