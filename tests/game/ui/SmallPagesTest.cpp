/*
 * Tests the small pages over the home screen: settings, about, quit, no network and rating. Most
 * tests open a page, press its buttons and check both what the page shows and what the models, the
 * stored preferences or the list of opened addresses hold afterwards. The quit and network pages
 * are not opened directly but by the back key and by an event, as in the game. Time and frames
 * move only when a test runs them, so delays can be checked from both sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/SoundManager.h"
#include "game/model/PrefsStore.h"
#include "game/model/SetModel.h"
#include "game/model/UserModel.h"
#include "game/ui/AboutUsView.h"
#include "game/ui/NoNetUIPage.h"
#include "game/ui/QuitUIPage.h"
#include "game/ui/RateView.h"
#include "game/ui/SetView.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

class SmallPagesTest : public test::HomeSceneWorld {
protected:
    static const std::string& SpriteOf(const engine::Ref<engine::Button>& button) {
        return button->GetSceneObject().GetComponent<engine::Image>()->Sprite();
    }
    // Down and up fall into separate frames, so a later call is a new key press and not a key
    // still held.
    void BackKey() {
        Engine().GetInput().QueueKeyDown(engine::Key::Escape);
        Frames(1);
        Engine().GetInput().QueueKeyUp(engine::Key::Escape);
        Frames(1);
    }
};

TEST_F(SmallPagesTest, SwitchesShowOnWhileTheirFeatureIsOnAndTwoPressesRestoreIt) {
    SetView& view = Open<SetView>("SetView");
    struct Case {
        const engine::Ref<engine::Button>& button;
        std::function<bool()> isOn;
        const char* key;
    };
    // The cases refer to the view's own button references, so the page has to stay open through
    // the loop.
    for (const Case& c : {Case{view.btnSound, [] { return SoundManager::Instance().Sound(); }, "SOUND"},
                          Case{view.btnMusic, [] { return SoundManager::Instance().Music(); }, "MUSIC"},
                          Case{view.btnShake, [] { return SetModel::Instance().Shake(); }, "m_Shake"}}) {
        SCOPED_TRACE(c.key);
        // The steps below expect the first press to switch the feature off, so a case that starts
        // off would make them meaningless.
        ASSERT_TRUE(c.isOn()) << "on for a new player";
        EXPECT_EQ(SpriteOf(c.button), view.on);
        // Invoked directly with no frame in between: the feature, the sprite and the stored text
        // must all have changed by the time the call returns.
        c.button->OnClick().Invoke();
        EXPECT_FALSE(c.isOn());
        EXPECT_EQ(SpriteOf(c.button), view.off);
        EXPECT_EQ(PrefsStore::GetString(c.key), "false");
        c.button->OnClick().Invoke();
        EXPECT_TRUE(c.isOn());
        EXPECT_EQ(SpriteOf(c.button), view.on);
        EXPECT_EQ(PrefsStore::GetString(c.key), "true");
    }
    EXPECT_TRUE(SetModel::Instance().SoundMute()) << "mirrored: true means on";
}

TEST_F(SmallPagesTest, SensitivityStepsWithoutBoundsAndResetsToTheDefault) {
    SetView& view = Open<SetView>("SetView");
    const int start = SetModel::Instance().Sensitivity();
    // Each press takes off one, so start + 2 presses end at -2 from whatever start is; a start of
    // 3 takes five presses. A lower bound at zero would stop the count early.
    for (int i = 0; i < start + 2; ++i) Press(view.btnSub);
    EXPECT_EQ(SetModel::Instance().Sensitivity(), -2);
    EXPECT_EQ(view.txtSensitivity->String(), "-2");
    Press(view.btnAdd);
    EXPECT_EQ(view.txtSensitivity->String(), "-1");
    Press(view.btnRecover);
    EXPECT_EQ(SetModel::Instance().Sensitivity(), Const::Default_Sensitivity);
    EXPECT_EQ(view.txtSensitivity->String(), std::to_string(Const::Default_Sensitivity));
}

TEST_F(SmallPagesTest, TheAboutPageOpensTheStorePageAndThePrivacyPolicyOfTheSettings) {
    SetView& settings = Open<SetView>("SetView");
    Press(settings.btnAboutUs);
    ASSERT_TRUE(IsOpen("AboutUsView"));
    Frames(1);
    auto* about =
        dynamic_cast<AboutUsView*>(engine::SceneObject::FindByName("AboutUsView")->GetComponent<UIBase>());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->txtVersion->String(), "Version " + engine::Application::Main().Version());
    // The order of these two presses decides the order in m_OpenedUrls: the policy at index 0, the
    // store page at 1.
    Press(about->btnPrivacy);
    Press(about->btnRate);
    ASSERT_EQ(m_OpenedUrls.size(), 2u);
    EXPECT_EQ(m_OpenedUrls[0], AdSettings::Main().PrivacyPolicyUrl());
    // The store address is the configured prefix followed directly by the application's
    // identifier.
    EXPECT_EQ(m_OpenedUrls[1],
              AdSettings::Main().StorePagePrefix() + engine::Application::Main().Identifier());
    BackKey();
    EXPECT_FALSE(IsOpen("AboutUsView"));
    EXPECT_TRUE(IsOpen("SetView")) << "the back key closes one page at a time";
}

TEST_F(SmallPagesTest, TheBackKeyOnTheBoardAsksBeforeQuittingAndQuitEndsTheApp1Point5SecondsLater) {
    BackKey();
    ASSERT_TRUE(IsOpen("QuitUIPage"));
    EXPECT_FALSE(UIMgr::Instance().CanBack());
    BackKey();
    // With the quit page up the back key is blocked, so the second press must not even lead to
    // this log line.
    EXPECT_EQ(LogCount("Resources no ui:QuitUIPage"), 0);
    auto* page = engine::SceneObject::FindByName("QuitUIPage");
    Press(page->FindChild("Panel/btnPlayOn")->GetComponent<engine::Button>());
    EXPECT_FALSE(IsOpen("QuitUIPage"));
    EXPECT_TRUE(UIMgr::Instance().CanBack());

    BackKey();
    // The first page was closed by its play-on button, so the new one has to be looked up again.
    page = engine::SceneObject::FindByName("QuitUIPage");
    ASSERT_NE(page, nullptr);
    page->FindChild("Panel/btnQuit")->GetComponent<engine::Button>()->OnClick().Invoke();
    // Both flags must read false right after the click, while the app is still running out its
    // delay.
    EXPECT_FALSE(UserModel::Instance().FirstGameTime());
    EXPECT_FALSE(UserModel::Instance().FirstCloseApp());
    // 1.4 seconds are just short of the 1.5 second delay, and 0.2 more bring the total to 1.6,
    // just past it.
    RunFor(1.4);
    EXPECT_FALSE(engine::Application::Main().QuitRequested());
    RunFor(0.2);
    // Either sign counts as the end of the app: the quit request or a session that has already
    // ended.
    EXPECT_TRUE(engine::Application::Main().QuitRequested() || m_Session->Ended());
}

TEST_F(SmallPagesTest, TheNoNetworkPageRetriesOnceAPressAndGoesWhenTheConnectionIsBack) {
    engine::Application::Main().SetInternetReachable(false);
    Dispatcher::getInstance().Notify(EventName::UI_NotNet);
    Frames(1);
    ASSERT_TRUE(IsOpen("NoNetPanel"));
    EXPECT_EQ(UserModel::Instance().ShowNotNetNum(), 1);
    auto* page =
        dynamic_cast<NoNetUIPage*>(engine::SceneObject::FindByName("NoNetPanel")->GetComponent<UIBase>());
    Press(page->btnRetry);
    EXPECT_TRUE(IsOpen("NoNetPanel"));
    EXPECT_FALSE(page->Checking()) << "checked once, then gave up";
    engine::Application::Main().SetInternetReachable(true);
    // The connection is back, yet the page must stay over these frames, since it does not watch
    // the connection by itself.
    Frames(2);
    EXPECT_TRUE(IsOpen("NoNetPanel")) << "only a press checks";
    Press(page->btnRetry);
    EXPECT_FALSE(IsOpen("NoNetPanel"));
    EXPECT_TRUE(UIMgr::Instance().CanBack());
}

TEST_F(SmallPagesTest, RatingWithTheThirdStarLightsThreeAndSubmitOpensTheStorePage) {
    RateView& view = Open<RateView>("RateView");
    EXPECT_FALSE(view.btnSubmit->Interactable());
    // The stars count from 0, so "btnStar2" is the third one and gives a rating of 3. The loop
    // below then expects stars 0 to 2 lit and 3 to 4 dark.
    engine::SceneObject& third = *view.stars->FindChild("btnStar2");
    Press(third.GetComponent<engine::Button>());
    EXPECT_EQ(view.star, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(
            view.stars->FindChild("btnStar" + std::to_string(i))->GetComponent<engine::Image>()->Sprite(),
            i < 3 ? view.lightStar : view.blackStar)
            << i;
    EXPECT_TRUE(view.btnSubmit->Interactable());
    Press(view.btnSubmit);
    EXPECT_EQ(m_OpenedUrls.size(), 1u);
    EXPECT_FALSE(IsOpen("RateView"));
}

TEST_F(SmallPagesTest, ClosingTheRatingPromptTheFirstTimeRemembersWhen) {
    // Moves the clock away from the start, so that a closing time taken now differs from the
    // default one by about a minute.
    engine::WallClock::Main().Advance(60.0);
    RateView& view = Open<RateView>("RateView");
    Press(view.btnClose);
    EXPECT_EQ(UserModel::Instance().ShowRateNum(), 1);
    // Now, not the default (the moment the model was made, before the minute went by).
    EXPECT_GT(UserModel::Instance().CloseRate().SecondsSince(kStart), 59.0);
    EXPECT_LE(UserModel::Instance().CloseRate(), engine::WallClock::Main().Now());
}

}  // namespace
}  // namespace armory
