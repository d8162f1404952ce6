/*
 * Checks what the level-up pop-up offers, when it pays and how it closes. Open sets the level and
 * the gold rate, loads the view and records the balances, so DiamondsGained and GoldGained measure
 * what happened since the latest Open. The tests then press a button, the back key or the video
 * button, run frames, and look at m_View, which tests false once the view is gone. After that
 * point only m_View and PlayerModel may be used, because the reference returned by Open no longer
 * refers to a live view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Decimal.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/ui/LevelUpView.h"
#include "game/ui/UIMgr.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

// The level-up pop-up on its own, with the ad service available to the tests that start it.
class LevelUpViewTest : public test::AdTestWorld {
protected:
    // Level and rate are set before loading because the offer depends on both. The balances are
    // taken last, so a new Open also restarts the count of gains.
    LevelUpView& Open(int playerLevel, const char* goldPerSecond) {
        PlayerModel::Instance().SetiPlayerLv(playerLevel);
        GameManager::Instance().glod_second = Decimal::Parse(goldPerSecond);
        m_View = dynamic_cast<LevelUpView*>(UIMgr::Instance().LoadUIByName("LevelUpView", nullptr, false));
        EXPECT_TRUE(m_View);
        m_DiamondsBefore = PlayerModel::Instance().Diamond();
        m_GoldBefore = PlayerModel::Instance().Gold();
        return *m_View.Get();
    }
    int DiamondsGained() const { return PlayerModel::Instance().Diamond() - m_DiamondsBefore; }
    Decimal GoldGained() const { return PlayerModel::Instance().Gold() - m_GoldBefore; }

    engine::Ref<LevelUpView> m_View;
    int m_DiamondsBefore = 0;
    Decimal m_GoldBefore;
};

TEST_F(LevelUpViewTest, OffersTheLargerOfFiveMinutesOfTheBoardAndTenThousandGoldPerDiamond) {
    struct Case {
        int level;
        const char* rate;
        const char* gem;
        const char* gold;
    };
    // Level 3 gives 3 diamonds, so the floor is 3 x 10000 = 30000 gold, well above 300 s x 10 =
    // 3000. Level 43 gives 250 diamonds and a floor of 2500000, which 300 s x 10000 = 3000000
    // beats.
    const std::vector<Case> cases = {
        {3, "10", "3", "30000"},
        {3, "2.5", "3", "30000"},
        {43, "10", "250", "2500000"},
        {43, "10000", "250", "3000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + c.rate + "/s");
        const LevelUpView& view = Open(c.level, c.rate);
        EXPECT_EQ(view.GetRewardCoinNum(), Decimal::Parse(c.gold));
        EXPECT_EQ(view.txtGem->String(), c.gem);
        EXPECT_EQ(view.txtCoin->String(), c.gold) << "plain digits, not the short form";
        EXPECT_EQ(view.txtLevelUp->String(), "Congratulations on upgrade to lvl " + std::to_string(c.level));
        // The old pop-up is closed and given a frame to go before the next case loads another one.
        m_View->Close();
        Frames(1);
    }
}

TEST_F(LevelUpViewTest, ClaimAndClosePayOnceThenCloseWithAnInterstitialFromLevelSix) {
    struct Case {
        int level;
        bool close;
        bool interstitial;
    };
    // Levels 5 and 7 lie on either side of the limit. Both buttons appear below and above it, so
    // the interstitial is shown to depend on the level and not on the button.
    for (const Case& c :
         {Case{3, false, false}, Case{5, true, false}, Case{7, true, true}, Case{43, false, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.close ? " close" : " claim"));
        // Events from the previous case would otherwise count as this one's interstitial.
        m_WaitEvents.clear();
        LevelUpView& view = Open(c.level, "10");
        // The reward is copied while the view is alive, since it is compared again after the view
        // has closed.
        const Decimal reward = view.GetRewardCoinNum();
        const int gem = PlayerModel::Instance().GetLevelUpRewardGem();
        engine::Button& button = c.close ? *view.btnClose : *view.btnClaim;
        button.OnClick().Invoke();
        button.OnClick().Invoke();  // a second press during the press animation is lost
        EXPECT_EQ(DiamondsGained(), gem) << "paid at the press";
        EXPECT_EQ(GoldGained(), reward);
        EXPECT_TRUE(m_View);

        // The press animation ends and the view closes in this time. The gains are compared again
        // to show that closing pays nothing more.
        RunFor(0.2);
        EXPECT_FALSE(m_View);
        EXPECT_EQ(DiamondsGained(), gem);
        EXPECT_EQ(GoldGained(), reward);
        EXPECT_EQ(!m_WaitEvents.empty(), c.interstitial);
    }
}

TEST_F(LevelUpViewTest, BackKeyClosesWithoutAReward) {
    Open(3, "10");
    Frames(2);  // the view takes the back key when it first runs
    // Key down and key up go into separate frames, so the game sees a full press.
    m_Engine.GetInput().QueueKeyDown(engine::Key::Escape);
    Frames(1);
    m_Engine.GetInput().QueueKeyUp(engine::Key::Escape);
    Frames(1);
    EXPECT_FALSE(m_View);
    EXPECT_EQ(DiamondsGained(), 0);
    EXPECT_EQ(GoldGained(), Decimal());
}

TEST_F(LevelUpViewTest, VideoTriplesTheRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double watchSeconds;
        int factor;
    };
    StartService();
    RunFor(1.0);  // the mediation network's ads have loaded
    // Level 3 offers 3 diamonds and 30000 gold, so a video watched for 5.5 s pays 9 and 90000.
    // Closing it after 2 s pays nothing, not even the single reward.
    for (const Case& c : {Case{"watched", 5.5, 3}, Case{"closed early", 2.0, 0}}) {
        SCOPED_TRACE(c.name);
        LevelUpView& view = Open(3, "10");
        const Decimal reward = view.GetRewardCoinNum();
        view.btnRewardClaim->OnClick().Invoke();
        // The ad must be up right after the click, with no frame in between; the steps below use
        // the overlay without checking again.
        ASSERT_NE(Overlay(), nullptr);
        RunFor(c.watchSeconds);
        Overlay()->Close();
        RunFor(0.5);
        EXPECT_FALSE(m_View);
        EXPECT_EQ(DiamondsGained(), 3 * c.factor);
        EXPECT_EQ(GoldGained(), reward * c.factor);
        // Without this wait the second case could find no ad ready to show.
        RunFor(10.0);  // the next ad loads
    }
}

TEST_F(LevelUpViewTest, VideoThatCannotBeShownClosesWithoutAReward) {
    Open(3, "10");
    // StartService was not called, so there is no video to play. The view still closes, but unlike
    // the claim button it pays nothing.
    m_View->btnRewardClaim->OnClick().Invoke();
    RunFor(0.2);
    EXPECT_FALSE(m_View);
    EXPECT_EQ(DiamondsGained(), 0);
    EXPECT_EQ(GoldGained(), Decimal());
}

}  // namespace
}  // namespace armory
