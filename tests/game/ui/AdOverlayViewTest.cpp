/*
 * Plays rewarded ads through the ad service and taps the screen as a player would, to check the
 * overlay shown over the game. The fixture first builds the scene canvas, then starts the service
 * and gives the network time to load. Each test asks for an ad, advances time, taps at screen
 * positions and collects the answers in a list, so a missing or repeated answer shows. The last
 * test uses the same world for closing a view while a medium rectangle is pending.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/ui/AdOverlayView.h"
#include "tests/game/ads/AdTestWorld.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory::test {
namespace {

// The running ad service with a scene canvas and the view manager, on the shipped templates.
class AdOverlayViewTest : public AdTestWorld {
protected:
    void SetUp() override {
        AdTestWorld::SetUp();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        // The canvas is handed to the view manager, and given a frame, before the service starts,
        // so the manager has somewhere to put views by then.
        m_Scene.emplace();
        m_Scene->HandToManager();
        Frames(1);
        StartService();
        RunFor(1.0);  // the mediation network has its ads loaded
    }
    // An overlay left open by a failed check is closed while the world still exists. The toast
    // presenter is static and would otherwise carry over into the next test.
    void TearDown() override {
        if (Overlay()) Overlay()->Close();
        SDKMgr::SetToastPresenter(nullptr);
        AdTestWorld::TearDown();
    }
    static AdOverlayView* Look() {
        return Overlay() ? Overlay()->GetSceneObject().GetComponentInChildren<AdOverlayView>() : nullptr;
    }

    std::optional<SceneCanvas> m_Scene;
    std::vector<bool> m_Results;
};

TEST_F(AdOverlayViewTest, TheCloseButtonEndsTheAdEarlyWithoutAReward) {
    SDKMgr::ShowRewardedVideo("reward_energy", [this](bool success) { m_Results.push_back(success); });
    ASSERT_NE(Overlay(), nullptr);
    Frames(1);
    AdOverlayView* look = Look();
    ASSERT_NE(look, nullptr);
    // Rounded up, so 4.2 seconds left reads as 5 and the text reaches 0 only when the ad is over.
    const auto secondsLeft = [] {
        return std::to_string(static_cast<int>(std::ceil(Overlay()->RemainingSeconds())));
    };
    EXPECT_EQ(look->txtCountdown->String(), secondsLeft());
    RunFor(2.0);
    EXPECT_EQ(look->txtCountdown->String(), secondsLeft()) << "the countdown follows the ad";

    TapAt(m_Engine, ScreenCentre(look->btnCloseAd->GetSceneObject()));
    EXPECT_EQ(Overlay(), nullptr);
    // The overlay is gone right after the tap, but the answer gets a second to arrive before it is
    // checked.
    RunFor(1.0);
    EXPECT_EQ(m_Results, std::vector<bool>{false});
    EXPECT_EQ(engine::SceneObject::FindByName("AdOverlayView"), nullptr);
    ASSERT_NE(UIMgr::Instance().WaitObject(), nullptr);
    EXPECT_FALSE(UIMgr::Instance().WaitObject()->ActiveSelf())
        << "the wait overlay came down with the answer";
}

TEST_F(AdOverlayViewTest, TheAdTakesEveryTouchOutsideItsCloseButton) {
    engine::SceneObject& game = engine::SceneObject::Create("GameButton", &m_Scene->m_UIActive.GetNode());
    game.AddComponent<engine::Image>();
    int gameClicks = 0;
    game.AddComponent<engine::Button>().OnClick().AddListener([&gameClicks] { ++gameClicks; });
    SDKMgr::ShowRewardedVideo("reward_energy", [this](bool success) { m_Results.push_back(success); });
    Frames(1);
    ASSERT_NE(Look(), nullptr);
    // Only the ad is left over the game.
    Dispatcher::Param hide;
    // The wait overlay is taken down first, so that a swallowed tap can only be the ad's doing.
    Dispatcher::Instance().Notify(EventName::UI_ShowOrHideWait, &hide);

    TapAt(m_Engine, ScreenCentre(game));
    EXPECT_EQ(gameClicks, 0);
    // Long enough for the ad to play out. It stays open until the player closes it, and then the
    // answer is true.
    RunFor(6.0);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Look()->txtCountdown->String(), "") << "played out";
    TapAt(m_Engine, ScreenCentre(Look()->btnCloseAd->GetSceneObject()));
    RunFor(1.0);
    EXPECT_EQ(m_Results, std::vector<bool>{true});
    TapAt(m_Engine, ScreenCentre(game));
    EXPECT_EQ(gameClicks, 1) << "with the ad gone the game takes touches again";
}

// Views hide the medium rectangle when they close.
using UIBaseCloseTest = AdOverlayViewTest;

TEST_F(UIBaseCloseTest, ClosingAViewCancelsAPendingMediumRectangle) {
    ProbeView& view =
        engine::SceneObject::Create("V", &m_Scene->m_UIActive.GetNode()).AddComponent<ProbeView>();
    MediationSdk& sdk = MediationSdk::Instance();
    const std::string mrec = AdSettings::Main().MediationNativeID();
    const std::string banner = AdSettings::Main().MediationBannerID();
    ASSERT_TRUE(Bridge().IsMRecAdLoaded());
    // The rectangle is requested and the view closed a second later. The two seconds after that
    // would reveal a rectangle that still turned up late; the banner must be showing instead.
    Bridge().ShowMRecAds();
    RunFor(1.0);
    view.Close();
    RunFor(2.0);
    EXPECT_FALSE(sdk.IsMRecVisible(mrec));
    EXPECT_TRUE(sdk.IsBannerVisible(banner));
    EXPECT_EQ(engine::SceneObject::FindByName("V"), nullptr);
}

}  // namespace
}  // namespace armory::test
