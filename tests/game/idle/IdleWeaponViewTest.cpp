/*
 * Checks the board's controls and income: buying guns, the payout each second, the speed boost,
 * catch-up after time away, gift guns and the buttons that open other views. Input arrives as taps
 * or as notifications sent through the Dispatcher, and results are read from the player, the
 * tiles, the top bar texts and the stored values. Gold is paid on a one-second tick, so tests that
 * compare exact amounts first call AfterGoldTick and then act before the next tick. Time away is
 * simulated by advancing the wall clock between losing and regaining focus, without running
 * frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/ExtendTool.h"
#include "game/core/UtilTools.h"
#include "game/ui/UIMgr.h"
#include "tests/game/idle/BoardFixture.h"

namespace armory::test {
namespace {

class IdleWeaponViewTest : public BoardFixture {
protected:
    static Decimal Rate(int level) { return Weapons().GetWeaponById(level).Output_Gold_Second(); }
    // Reads the text as the player sees it, so a test can compare it with the formatted amount and
    // catch a display that lags behind the model.
    static std::string TopBarText(const char* name) {
        return Named(name).GetComponent<engine::Text>()->String();
    }
};

TEST_F(IdleWeaponViewTest, NewPlayerPaysOneHundredThen275Then292AndGetsEachGunNextToTheLast) {
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Player().Gold(), Decimal(Const::Default_Gold));
    const std::vector<int> prices{100, 275, 292};
    // The label must show the price before the tap, and that same amount must leave the purse.
    // Purchase i lands in slot i + 1 because the starting gun holds slot 0.
    for (std::size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE("purchase " + std::to_string(i + 1));
        EXPECT_EQ(Named("txtBuyGoldCar").GetComponent<engine::Text>()->String(), std::to_string(prices[i]));
        // Waits out the payout so that no income falls between the two gold readings.
        AfterGoldTick();
        const Decimal before = Player().Gold();
        Tap("btnBuyWeapon");
        EXPECT_EQ(Player().Gold(), before - Decimal(prices[i]));
        EXPECT_EQ(Tile(static_cast<int>(i) + 1).Weapon_Id(), 1);
    }
    EXPECT_EQ(Stored("m_IdleWeaponIDs"), "1,1,1,1,0,0,0,0,0,0,0,0");
    // What is stored is the price of the next gun, already raised after the third purchase at 292.
    EXPECT_EQ(Stored("m_BuyGold"), "311");
}

// Before the first purchase the gun goes to slot 1 while that slot is free, whatever else is.
TEST_F(IdleWeaponViewTest, FirstPurchaseGoesToSlotOneUnlessTheStartingGunStandsThere) {
    struct Case {
        int startingGunMovedTo;
        int firstLandsIn;
        int secondLandsIn;
    };
    // With the starting gun in slot 5, the first purchase takes slot 1 although slot 0 is free,
    // and the second takes slot 0, the first free one. With the gun in slot 1, the first purchase
    // falls back to slot 0 and the second goes to slot 2.
    for (const Case& c : {Case{0, 1, 2}, Case{5, 1, 0}, Case{1, 0, 2}}) {
        SCOPED_TRACE("starting gun in slot " + std::to_string(c.startingGunMovedTo));
        // Reset in each pass, because the purchases of the pass before would otherwise count and
        // the rule for the first purchase would no longer apply.
        Player().SetGuideHechengBtn(false);
        // Enough gold that the rising price cannot stop a purchase.
        Player().SetGold(Decimal(100000));
        std::vector<int> levels(12, 0);
        levels[static_cast<std::size_t>(c.startingGunMovedTo)] = 1;
        SetBoard(levels);
        Tap("btnBuyWeapon");
        EXPECT_EQ(Tile(c.firstLandsIn).Weapon_Id(), 1);
        Tap("btnBuyWeapon");
        EXPECT_EQ(Tile(c.secondLandsIn).Weapon_Id(), 1);
        EXPECT_EQ(Board()->GetIdleWeaponNum(), 3) << "a purchase never lands on a gun";
    }
}

TEST_F(IdleWeaponViewTest, TheLastFreeSlotDisablesBuyingUntilASlotEmptiesAgain) {
    std::vector<int> levels(12, 2);
    levels[11] = 0;
    SetBoard(levels);
    Player().SetGold(Decimal(100000));
    Tap("btnBuyWeapon");
    ASSERT_EQ(Tile(11).Weapon_Id(), 1);
    const engine::Button& buy = *Named("btnBuyWeapon").GetComponent<engine::Button>();
    EXPECT_FALSE(buy.Interactable());
    // The tap on the disabled button must change nothing. The price would have risen if a purchase
    // had gone through.
    const Decimal price = Weapons().BuyGold();
    Tap("btnBuyWeapon");
    EXPECT_EQ(Weapons().BuyGold(), price);

    // Empties the tile directly, without a drag or a sale, so it is the gold tick that has to find
    // the free slot.
    Tile(7).WeaponGetOut();
    AfterGoldTick();
    EXPECT_TRUE(buy.Interactable()) << "the next tick notices the free slot";
}

// The button was refreshed before the tiles knew their guns, and only ever switched on again.
TEST_F(IdleWeaponViewTest, BuyButtonFollowsTheFreeSlotsAfterAStartAndAGift) {
    SetBoard(std::vector<int>(12, 3));
    // The old session is destroyed before the new one is built; a plain assignment would construct
    // the second while the first still lives. Both use the same scratch path, so the full board
    // comes back from storage.
    m_Session.reset();
    m_Session = std::make_unique<GameSession>(GameSession::Options{m_Scratch.Path()});
    ASSERT_TRUE(m_Session->Start());
    // Runs frames until the board is up, but gives up after 600 so that a failed start ends in the
    // ASSERT and not in an endless loop.
    for (int i = 0; i < 600 && !BoardStarted(); ++i) m_Session->FixedFrame();
    ASSERT_TRUE(BoardStarted());
    const engine::Button& buy = *Named("btnBuyWeapon").GetComponent<engine::Button>();
    EXPECT_FALSE(buy.Interactable()) << "a full board after a start";

    // Twelve equal guns satisfy both selling rules: more than five on the board, and another gun
    // of the highest level remains.
    Drag(SlotName(5), "btnDelete");
    ASSERT_FALSE(Tile(5).IsParkWeapon());
    EXPECT_TRUE(buy.Interactable()) << "at once after the sale";
    // Fills the gift queue; the notification below starts the drops. The first gun falls at once,
    // so two frames are enough for it to take slot 5.
    Player().GetGiftBox(3);
    GetGetGiftBoxArgs box;
    Dispatcher::getInstance().Notify("GetGetGiftBox", &box);
    Frames(2);
    ASSERT_EQ(Tile(5).Weapon_Id(), 1);
    EXPECT_FALSE(buy.Interactable()) << "the gift took the last free slot";
}

TEST_F(IdleWeaponViewTest, TooLittleGoldBuysNothingAndKeepsThePrice) {
    // Half the opening price of 100. The tick that follows may add income, so the gold to compare
    // is read after it.
    Player().SetGold(Decimal(50));
    AfterGoldTick();
    const Decimal before = Player().Gold();
    Tap("btnBuyWeapon");
    EXPECT_EQ(Player().Gold(), before);
    EXPECT_EQ(Board()->GetIdleWeaponNum(), 1);
    EXPECT_EQ(LogCount("Toast: Not enough coins."), 1);
    EXPECT_EQ(Weapons().BuyGold(), Decimal(100));
}

TEST_F(IdleWeaponViewTest, GoldPerSecondCountsTheBestGunInFullAndEveryOtherAtHalf) {
    struct Case {
        std::vector<int> levels;
        Decimal expected;
    };
    // In {5, 3, 0, 5} one level-5 gun counts in full, and the other is halved like the level-3
    // gun. In {0, 2, 7, 2} the two halves of level 2 add up to one full rate.
    const std::vector<Case> cases{
        {{1}, Rate(1)},
        {{5, 3, 0, 5}, Rate(5) + Rate(5) / Decimal(2) + Rate(3) / Decimal(2)},
        {{0, 2, 7, 2}, Rate(7) + Rate(2)},
    };
    for (const Case& c : cases) {
        SetBoard(c.levels);
        EXPECT_EQ(Board()->Earnings(), c.expected);
        EXPECT_EQ(GameManager::Instance().glod_second, c.expected);
        EXPECT_EQ(TopBarText("txtAddGold"), ExtendTool::GetFormatCoin(c.expected, 1) + "/s");
    }
}

TEST_F(IdleWeaponViewTest, GoldTickPaysTheRateOnceASecond) {
    SetBoard({4, 2});
    const Decimal rate = Rate(4) + Rate(2) / Decimal(2);
    AfterGoldTick();
    const Decimal start = Player().Gold();
    // The tick has just passed, so 59 frames stay inside the second and the 60th pays. Three more
    // seconds bring the total to four payments.
    Frames(59);
    EXPECT_EQ(Player().Gold(), start) << "nothing before the second is up";
    Frames(1);
    EXPECT_EQ(Player().Gold(), start + rate);
    Seconds(3.0f);
    EXPECT_EQ(Player().Gold(), start + rate * Decimal(4));
    // The shown number counts up to the new total over several frames, so it gets 20 frames to
    // arrive.
    Frames(20);
    EXPECT_EQ(TopBarText("txtGold"), ExtendTool::GetFormatCoin(Player().Gold(), 1))
        << "the counter lands on the total";
}

// Every text the counter shows is the short form of an amount between the old and the new
// total, across a change of unit and when gold is spent.
TEST_F(IdleWeaponViewTest, GoldCounterCountsThroughTheRealAmountsBetweenTheTwoTotals) {
    struct Case {
        int from;
        int to;
    };
    // An empty board earns nothing, so the total moves only when the test sets it.
    SetBoard({});
    const auto announce = [](const Decimal& gold) {
        GoldArgs args;
        args.GoldNum = gold;
        Dispatcher::getInstance().Notify("UpdateGold", &args);
    };
    // Covers a rise and a fall within small amounts, then a rise and a fall across a larger change
    // of unit.
    for (const Case& c : {Case{998, 1000}, Case{1000, 900}, Case{999000, 2500000}, Case{2500000, 999000}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Player().SetGold(Decimal(c.from));
        announce(Player().Gold());
        // Lets the counter settle on the starting amount, so the count under test begins from a
        // known text.
        Frames(20);
        ASSERT_EQ(TopBarText("txtGold"), ExtendTool::GetFormatCoin(Decimal(c.from), 1));

        std::set<std::string> between;
        constexpr int kSteps = 4000;
        // Collects the short forms of 4001 evenly spaced amounts, both ends included; from 998 to
        // 1000 they lie 0.0005 apart. The factors become Decimal before they are multiplied, since
        // 1501000 * 4000 does not fit a 32-bit int.
        for (int i = 0; i <= kSteps; ++i)
            between.insert(ExtendTool::GetFormatCoin(
                Decimal(c.from) + Decimal(c.to - c.from) * Decimal(i) / Decimal(kSteps), 1));
        Player().SetGold(Decimal(c.to));
        announce(Player().Gold());
        for (int frame = 0; frame < 20; ++frame) {
            Frames(1);
            EXPECT_TRUE(between.count(TopBarText("txtGold")))
                << TopBarText("txtGold") << " in frame " << frame;
        }
        EXPECT_EQ(TopBarText("txtGold"), ExtendTool::GetFormatCoin(Decimal(c.to), 1));
    }
}

TEST_F(IdleWeaponViewTest, FocusCatchUpPaysTheTimeAwayUpToTenMinutes) {
    struct Case {
        double away;
        int paidSeconds;
    };
    // 100 seconds away are paid in full, 1200 are cut to 600, and a clock set back by 300 seconds
    // pays nothing and takes nothing.
    for (const Case& c : {Case{100, 100}, Case{1200, 600}, Case{-300, 0}}) {
        SCOPED_TRACE(c.away);
        AfterGoldTick();
        const Decimal before = Player().Gold();
        m_Session->GetEngine().NotifyFocus(false);
        engine::WallClock::Main().Advance(c.away);
        m_Session->GetEngine().NotifyFocus(true);
        // No frame runs after focus returns, so both the payment and the text must be updated
        // within the notification itself.
        EXPECT_EQ(Player().Gold(), before + Board()->Earnings() * Decimal(c.paidSeconds));
        EXPECT_EQ(TopBarText("txtGold"), ExtendTool::GetFormatCoin(Player().Gold(), 1)) << "shown at once";
    }
}

TEST_F(IdleWeaponViewTest, FocusCatchUpSpendsTheBoostFirstAndEndsIt) {
    Const::Default_AcceleratedRewardNun = 3;
    Dispatcher::getInstance().Notify("StartAccelerated");
    // Earnings stays the plain rate while a boost runs, so it can be read after the boost has
    // started.
    const Decimal rate = Board()->Earnings();
    AfterGoldTick();
    // Set after the tick, because each tick takes a second off the boost and the sum below needs
    // exactly 100.
    Player().SetAcceleratedTime(100);
    const Decimal before = Player().Gold();
    m_Session->GetEngine().NotifyFocus(false);
    engine::WallClock::Main().Advance(400);
    m_Session->GetEngine().NotifyFocus(true);
    // Of the 400 seconds away, the first 100 pay three times the rate and the other 300 pay it
    // once, 600 rates in all.
    EXPECT_EQ(Player().Gold(), before + rate * Decimal(100 * 3 + 300));
    EXPECT_EQ(Player().AcceleratedTime(), 0);
    EXPECT_EQ(Player().AcceleratedRewardNun(), 1);
}

TEST_F(IdleWeaponViewTest, SpeedBoostTriplesTheTickForItsTimeThenEnds) {
    Const::Default_AcceleratedRewardNun = 3;  // the "x3" the boost is sold as
    SetBoard({3, 3, 1});
    const Decimal rate = Board()->Earnings();
    Dispatcher::getInstance().Notify("StartAccelerated");
    EXPECT_EQ(Player().AcceleratedTime(), Const::Default_AcceleratedTime);
    EXPECT_EQ(TopBarText("txtAddGold"), ExtendTool::GetFormatCoin(rate * Decimal(3), 1) + "/s");
    EXPECT_EQ(GameManager::Instance().glod_second, rate) << "the battle payout keeps the plain rate";
    EXPECT_TRUE(Named("txtAcceleratedTime").ActiveInHierarchy());

    AfterGoldTick();
    Decimal start = Player().Gold();
    Seconds(1.0f);
    EXPECT_EQ(Player().Gold(), start + rate * Decimal(3));

    // At least one boosted second has already gone by, so running the full duration again takes
    // the boost past its end.
    Seconds(static_cast<float>(Const::Default_AcceleratedTime));
    EXPECT_EQ(Player().AcceleratedTime(), 0);
    // A factor of 1 means plain income: the multiplier goes back to it and not to 0.
    EXPECT_EQ(Player().AcceleratedRewardNun(), 1);
    EXPECT_FALSE(Part("txtAcceleratedTime").ActiveSelf());
    EXPECT_EQ(TopBarText("txtAddGold"), ExtendTool::GetFormatCoin(rate, 1) + "/s");
    AfterGoldTick();
    start = Player().Gold();
    Seconds(1.0f);
    EXPECT_EQ(Player().Gold(), start + rate);
}

TEST_F(IdleWeaponViewTest, BoostsAddUpAndCountDownOncePerSecond) {
    Dispatcher::getInstance().Notify("StartAccelerated");
    Dispatcher::getInstance().Notify("StartAccelerated");
    // A second boost extends the remaining time and does not restart it.
    EXPECT_EQ(Player().AcceleratedTime(), 2 * Const::Default_AcceleratedTime);
    Seconds(10.0f);
    EXPECT_EQ(Player().AcceleratedTime(), 2 * Const::Default_AcceleratedTime - 10);
    EXPECT_EQ(StoredInt("m_AcceleratedTime"), 2 * Const::Default_AcceleratedTime - 10);
    EXPECT_EQ(Named("txtAcceleratedTime").GetComponent<engine::Text>()->String(),
              "Speed x3 in " + UtilTools::ToSecond(2 * Const::Default_AcceleratedTime - 10));
}

TEST_F(IdleWeaponViewTest, GiftGunsDropOneASecondAndWaitForFreeSlots) {
    std::vector<int> levels(12, 4);
    // Leaves slots 3 and 8 free among level-4 guns, so a level-1 gift is easy to tell from what
    // stood there.
    levels[3] = levels[8] = 0;
    SetBoard(levels);
    Player().GetGiftBox(3);  // three level-1 and three level-2 guns
    GetGetGiftBoxArgs box;
    Dispatcher::getInstance().Notify("GetGetGiftBox", &box);
    // Stopping half a second in keeps the later checks midway between two drops, which come one
    // second apart.
    Seconds(0.5f);
    EXPECT_EQ(Tile(3).Weapon_Id(), 1) << "the first gun drops at once, into the first free slot";
    EXPECT_FALSE(Tile(8).IsParkWeapon());
    Seconds(1.0f);
    EXPECT_EQ(Tile(8).Weapon_Id(), 1);
    // Three more drops would be due by now, but the board is full. Six guns less the two that
    // landed leave four waiting.
    Seconds(3.0f);
    EXPECT_EQ(Player().GiftBoxNum(), 4) << "a full board keeps the rest queued";
    EXPECT_EQ(StoredInt("m_GiftBoxNum"), 4);
    // Freeing one slot lets one gun through within a second. It is the third level-1 gun, which
    // leaves the three of level 2 queued.
    Tile(0).WeaponGetOut();
    Seconds(1.0f);
    EXPECT_EQ(Tile(0).Weapon_Id(), 1);
    EXPECT_EQ(Player().GiftBoxNum(), 3);
}

TEST_F(IdleWeaponViewTest, WheelDotShowsOnceTheVideoCanBeWatchedAgainHoweverFarTheStoredTime) {
    struct Case {
        engine::DateTime lastVideo;
        bool shown;
    };
    const engine::DateTime now = engine::WallClock::Main().Now();
    // The wait ends somewhere between 10 and 1000 seconds. The years 1 and 9999 are so far off
    // that the difference in seconds exceeds a 32-bit integer, and the dot must still come out
    // right: shown for the distant past, hidden for a time yet to come.
    const Case cases[] = {
        {now.AddSeconds(-10), false},
        {now.AddSeconds(-1000), true},
        {engine::DateTime::FromCivil(1, 1, 1), true},
        {engine::DateTime::FromCivil(9999, 1, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastVideo.ToString());
        Player().SetLastZhuanPanVideoTime(c.lastVideo);
        // A little over one second, so that a refresh made once a second has run with the new
        // time.
        Seconds(1.1f);
        EXPECT_EQ(Part("ZhuanRed").ActiveSelf(), c.shown);
    }
}

struct FeatureButton {
    const char* button;
    const char* view;
};

// Adds the parameter through WithParamInterface because the fixture already brings in
// testing::Test; TestWithParam would inherit it a second time.
class FeatureButtonTest : public IdleWeaponViewTest, public testing::WithParamInterface<FeatureButton> {};

TEST_P(FeatureButtonTest, OpensItsViewOnTop) {
    Tap(GetParam().button);
    Seconds(0.5f);
    // The log would name the view here if its resource could not be found, which tells a missing
    // view from a button that does nothing.
    EXPECT_EQ(LogCount(std::string("Resources no ui:") + GetParam().view), 0);
    const std::vector<std::string> open = UIMgr::Instance().OpenViewNames();
    ASSERT_FALSE(open.empty());
    // The open views are listed from bottom to top, so the last name is the one in front.
    EXPECT_EQ(open.back(), GetParam().view);
}

INSTANTIATE_TEST_SUITE_P(BoardButtons, FeatureButtonTest,
                         testing::Values(FeatureButton{"btnZhuanPan", "ZhuanPanView"}, FeatureButton{"btnTask", "TaskView"},
                                         FeatureButton{"btnSet", "SetView"}, FeatureButton{"btnShop", "ShopView"},
                                         FeatureButton{"btnSelectWeapon", "WeaponView"}));

TEST_F(IdleWeaponViewTest, PlaySpendsStaminaAndLeavesForTheBattle) {
    const int stamina = Player().Stamina();
    // Keeps hold of the top bar found before the tap, so the same object is checked afterwards.
    // The ASSERT below confirms that it still exists before it is used.
    const engine::Ref<engine::SceneObject> topBar = &Named("PermanentView");
    Tap("btnGame");
    Seconds(0.2f);
    EXPECT_EQ(Player().Stamina(), stamina - Const::Default_OnceGameStamina);
    EXPECT_TRUE(GameManager::Instance().loadPlaySceneTime.has_value());
    EXPECT_FALSE(GameManager::Instance().m_AddHomePage);
    ASSERT_TRUE(topBar);
    EXPECT_FALSE(topBar->ActiveSelf()) << "the top bar hides for the battle";
    // Gives the scene change time to finish after the load was scheduled.
    Seconds(3.0f);
    EXPECT_EQ(m_Session->GetEngine().Scenes().ActiveSceneName(), "BattleScene");
}

TEST_F(IdleWeaponViewTest, PlayWithoutStaminaOnlyTellsThePlayer) {
    // One point short of the cost, the highest stamina that must still be refused. It stays as it
    // was, and with no load time set no battle is on its way.
    Player().SetStamina(Const::Default_OnceGameStamina - 1);
    Tap("btnGame");
    Seconds(0.2f);
    EXPECT_EQ(Player().Stamina(), Const::Default_OnceGameStamina - 1);
    EXPECT_EQ(LogCount("Toast: More energy required!"), 1);
    EXPECT_FALSE(GameManager::Instance().loadPlaySceneTime.has_value());
}

}  // namespace
}  // namespace armory::test
