/*
 * Opens the result screen with hand-made battle results and follows what the player sees: which
 * buttons appear, how the diamond counter runs into the safe box page, and what replay, videos and
 * the trial gun do. The safe box, player and level state live in singletons, so a test sets them
 * before it opens the screen, which picks its layout from them and from the arguments. Many
 * elements appear only after a delay, so the tests let game time pass before they look or press.
 * Pages that open on top are found by name in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"
#include "game/battle/OverView.h"
#include "game/config/Const.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/SafeBoxView.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The result screen over the real home scene, opened as the battle opens it.
class OverViewTest : public test::HomeSceneWorld {
protected:
    // Loads the view under the active UI layer, passes it the results and lets one frame pass. The
    // cast gives null if the loaded page is of another class. The view is also kept in m_View,
    // which the tests use to close the screen or to ask whether it still exists.
    OverView& OpenResult(const OverArgs& args) {
        UIMgr& manager = UIMgr::Instance();
        m_View = dynamic_cast<OverView*>(manager.LoadUIByName("OverView", manager.m_UIActive.Get(), true));
        EXPECT_TRUE(m_View);
        m_View->Show(args);
        Frames(1);
        return *m_View.Get();
    }
    // The defaults give known texts: 1200 gold is shown as "1.2k" and 75 seconds as "01:15". With
    // before and after both 150, the diamond counter has no distance to cover.
    static OverArgs Win(int level, int before = 150, int after = 150) {
        OverArgs args;
        args.isWin = true;
        args.levelID = level;
        args.gold = Decimal(1200);
        args.diamondBefore = before;
        args.diamond = after;
        args.killNum = 9;
        args.headShot = "33%";
        args.timer = 75;
        return args;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetSceneObject().ActiveInHierarchy();
    }
    static Safebox& Box() { return PlayerModel::Instance().Safebox(); }
    // Returns null while no box page is in the scene, so the tests also use it to tell whether the
    // page is open.
    static SafeBoxView* OpenSafeBox() {
        engine::SceneObject* object = engine::SceneObject::FindByName("SafeBoxView");
        return object ? object->GetComponent<SafeBoxView>() : nullptr;
    }

    engine::Ref<OverView> m_View;
};

TEST_F(OverViewTest, AWinWithTheBoxLockedOffersTheVideoOnEvenLevelsAndAsksForARatingAt10009) {
    struct Case {
        int level;
        bool video;
        bool rate;
    };
    // Both levels run with the box locked. Even 10008 shows the video and its refusal but not the
    // plain way back; odd 10009 shows just the way back and is the one that asks for a rating.
    for (const Case& c : {Case{10008, true, false}, Case{10009, false, true}}) {
        SCOPED_TRACE(c.level);
        Box().SetLocked(true);
        OverView& view = OpenResult(Win(c.level));
        Frames(2);
        EXPECT_TRUE(view.NoBox->ActiveSelf());
        EXPECT_FALSE(view.HasBox->ActiveSelf());
        EXPECT_EQ(Shown(view.btnRewardDiamond_NoBox), c.video);
        EXPECT_EQ(Shown(view.btnNoThank_NoBox), c.video);
        EXPECT_EQ(Shown(view.btnWinBack_NoBox), !c.video);
        EXPECT_EQ(GameManager::Instance().m_ShowAppRate, c.rate);
        const engine::SceneObject* gold = view.UI->FindChild("go_Win/Gold/txtWinRewardGold_Des");
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->GetComponent<engine::Text>()->String(), "1.2k");
        const engine::SceneObject* time = view.UI->FindChild("go_Win/Stats/txtTime_Des");
        EXPECT_EQ(time->GetComponent<engine::Text>()->String(), "01:15");
        // The screen is closed and a frame passes before the next case, so the next OpenResult
        // starts without the old one.
        m_View->Close();
        Frames(1);
    }
}

TEST_F(OverViewTest, TheFirstWinWithAnUnlockedBoxIntroducesItThenShowsTheLeaveButtons) {
    Box().SetLocked(false);
    // Type 1 marks a box not yet introduced. Opening the result moves it on to 2, which the test
    // reads back below.
    Box().SetSafeBoxTYPE(1);
    OverView& view = OpenResult(Win(10009, 150, 150));
    Frames(2);
    SafeBoxView* safe = OpenSafeBox();
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->showTyep, 1);
    EXPECT_EQ(Box().SafeBoxTYPE(), 2);
    // The way home is held back while the introduction is open; pressing its OK button closes the
    // page and brings the button out.
    EXPECT_FALSE(Shown(view.btnWinBack_HasBox));
    Press(safe->btnFristShowOK);
    Frames(1);
    EXPECT_EQ(OpenSafeBox(), nullptr);
    EXPECT_TRUE(Shown(view.btnWinBack_HasBox)) << "an odd level: just the way home";
}

TEST_F(OverViewTest, TheCounterReachingThreeHundredFiftyOpensTheBoxAsOpenable) {
    Box().SetLocked(false);
    Box().SetSafeBoxTYPE(2);
    Box().SetDiamond(350);
    OverView& view = OpenResult(Win(10012, 300, 350));
    // The counter starts from the amount before the battle, 300, and climbs to 350 within the six
    // seconds run below.
    EXPECT_EQ(view.txtBoxDiamondNum->String(), "300");
    RunFor(6.0);
    EXPECT_EQ(view.txtBoxDiamondNum->String(), "350");
    SafeBoxView* safe = OpenSafeBox();
    ASSERT_NE(safe, nullptr) << "the last diamond opens the box page";
    // Page kind 3 is the openable box, against kind 1 for the introduction in the test above.
    EXPECT_EQ(safe->showTyep, 3);
}

TEST_F(OverViewTest, UncoveredTheScreenShowsTheVideoButtonAgainOnlyIfItWasShowing) {
    struct Case {
        int level;
        bool video;
    };
    // Unlocked and of type 2, the box skips its introduction, so the buttons come up by themselves
    // after the delay.
    Box().SetLocked(false);
    Box().SetSafeBoxTYPE(2);
    // The odd level is the control: its video button was hidden before the cover came, and it must
    // not appear merely because the cover went away.
    for (const Case& c : {Case{10010, true}, Case{10011, false}}) {
        SCOPED_TRACE(c.level);
        OverArgs win = Win(c.level, 200, 200);
        win.isPassed = true;
        OverView& view = OpenResult(win);
        RunFor(3.2);
        ASSERT_EQ(Shown(view.btnRewardDiamond_HasBox), c.video);
        UIMgr& manager = UIMgr::Instance();
        // Loading another page over the result is what covers it. The video button hides while the
        // cover is up and is checked again one frame after the cover closes.
        UIBase* cover = manager.LoadUIByName("StaminaView", manager.m_UIActive.Get(), false);
        ASSERT_NE(cover, nullptr);
        EXPECT_FALSE(Shown(view.btnRewardDiamond_HasBox));
        cover->Close();
        Frames(1);
        EXPECT_EQ(Shown(view.btnRewardDiamond_HasBox), c.video);
        m_View->Close();
        Frames(1);
    }
}

TEST_F(OverViewTest, ReplayCostsAPlaysStaminaOrOpensTheStaminaPage) {
    PlayerModel& player = PlayerModel::Instance();
    OverArgs loss;
    loss.levelID = 10003;
    // One short of the price, so the first press must be refused with the stamina left as it was.
    player.SetStamina(Const::Default_OnceGameStamina - 1);
    OverView& view = OpenResult(loss);
    RunFor(3.2);
    ASSERT_TRUE(Shown(view.btnReplay));
    Press(view.btnReplay);
    EXPECT_EQ(LogCount("Toast: More energy required!"), 1);
    EXPECT_NE(engine::SceneObject::FindByName("StaminaView"), nullptr);
    EXPECT_TRUE(m_View) << "the result screen stays";
    EXPECT_EQ(player.Stamina(), Const::Default_OnceGameStamina - 1);

    // The same screen is pressed again, now with enough stamina. At the built-in price of 5, the
    // 12 drop to 7.
    player.SetStamina(12);
    Press(view.btnReplay);
    EXPECT_EQ(player.Stamina(), 12 - Const::Default_OnceGameStamina);
    EXPECT_EQ(LogCount("OnbtnReplayClickMainMenu"), 1);
}

TEST_F(OverViewTest, ACancelledVictoryVideoGivesNothingAndTheScreenStays) {
    Box().SetLocked(true);
    OverView& view = OpenResult(Win(10008));
    Frames(2);
    RunFor(12.0);  // the ad networks have loaded
    // Read just before the press, so the comparison after the video is not upset by diamonds
    // gained earlier.
    const int diamonds = PlayerModel::Instance().Diamond();
    Press(view.btnRewardDiamond_NoBox);
    FullScreenAdOverlay* ad = FullScreenAdOverlay::Current();
    ASSERT_NE(ad, nullptr);
    RunFor(1.0);
    // Closed after one second, the video counts as cancelled. The trial gun test below waits six
    // seconds before closing and does get its reward.
    ad->Close();
    RunFor(0.5);
    EXPECT_EQ(PlayerModel::Instance().Diamond(), diamonds);
    EXPECT_TRUE(m_View);
    EXPECT_EQ(engine::SceneObject::FindByName("WindowsView"), nullptr);
}

TEST_F(OverViewTest, ALossOffersABetterGunOnceEarnedAndTheTrialReplaysWithIt) {
    LevelModel& levels = LevelModel::Instance();
    // The level must be selected first, because the trial gun is read from the current level.
    ASSERT_TRUE(levels.SetLevelByID(10006));
    const int trialGun = levels.CurrentLevel().TryUseWeaponID();
    ASSERT_GT(trialGun, GameManager::Instance().GetCurrentWeaponID()) << "the table offers a better gun here";
    OverArgs loss;
    loss.levelID = 10006;
    loss.killNum = 4;
    loss.shenyuNum = 6;
    loss.headShot = "25%";

    struct Case {
        int offersSoFar;
        int losses;
        bool offered;
    };
    // An offer needs fewer than five earlier offers in the first case's sense and at least one
    // loss: five offers with one loss give none, nor do zero offers with zero losses. The offered
    // case has to stay last, because its screen is left open for the steps after the loop.
    for (const Case& c : {Case{5, 1, false}, Case{0, 0, false}, Case{0, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.offersSoFar) + " offers, " + std::to_string(c.losses) + " losses");
        PlayerModel::Instance().SetShowTryWeaponNum(c.offersSoFar);
        levels.loseNum = c.losses;
        OverView& view = OpenResult(loss);
        RunFor(3.2);
        EXPECT_TRUE(view.go_Lose->ActiveSelf());
        EXPECT_EQ(view.TyeUse->ActiveSelf(), c.offered);
        EXPECT_EQ(view.NoTyeUse->ActiveSelf(), !c.offered);
        const engine::SceneObject* left = view.UI->FindChild("go_Lose/Stats/txtTime_Title");
        EXPECT_EQ(left->GetComponent<engine::Text>()->String(), "Enemies Left:");
        if (!c.offered) {
            m_View->Close();
            Frames(1);
        }
    }
    const Weapon& gun = WeaponModel::Instance().GetWeaponById(trialGun);
    EXPECT_EQ(m_View->txtWeaponInfo->String(), "LV." + std::to_string(trialGun) + " " + gun.WeaponName());
    // The last case set the count to 0, so 1 shows that making the offer is what counts, before
    // the video is even watched.
    EXPECT_EQ(PlayerModel::Instance().ShowTryWeaponNum(), 1);

    RunFor(12.0);  // the ad networks have loaded
    m_View->btnTryUseWeapon->OnClick().Invoke();
    FullScreenAdOverlay* ad = FullScreenAdOverlay::Current();
    ASSERT_NE(ad, nullptr);
    // Long enough for the video to earn its reward, so closing it starts the trial instead of
    // cancelling it.
    RunFor(6.0);
    ad->Close();
    RunFor(0.5);
    EXPECT_TRUE(GameManager::Instance().isTry);
    EXPECT_EQ(LogCount("OnTryUseRewardMainMenu"), 1) << "the level is loaded again";
}

}  // namespace
}  // namespace armory
