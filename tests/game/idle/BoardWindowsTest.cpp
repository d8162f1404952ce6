/*
 * Plays the home board's pop-ups in a complete running session: a test sets up guns and progress
 * through the models, taps buttons by name, lets simulated frames pass and then reads the models,
 * the widget texts, the open views and the log. Waits are frame counts at sixty a second, so each
 * has to outlast the animation, ad or gun drop it stands for. Ad timings are shortened before the
 * boot, and the helpers' waits are built around them. The save lies in the scratch directory and
 * carries over a restart.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/idle/ShopItem.h"
#include "game/idle/ShopView.h"
#include "game/model/LevelModel.h"
#include "game/ui/UIMgr.h"
#include "tests/game/idle/BoardFixture.h"

namespace armory::test {
namespace {

// The board's own windows in the running game, with a rewarded video always ready.
class BoardWindowsTest : public BoardFixture {
protected:
    void SetUp() override {
        // Set before the session boots, so they hold from its first frame; the extra second at the
        // end outlasts the 0.5 s load.
        AdSettings::Main().SetFillRate(1.0);
        AdSettings::Main().SetLoadSeconds(0.5f);
        AdSettings::Main().SetAdCountdownSeconds(1.0f);
        BoardFixture::SetUp();
        Seconds(1.0f);
    }

    // Every level up to `level` reached, as merges would have left it.
    static void Reach(int level) {
        // Starts at 2, so Reach(1) unlocks nothing. The model is changed directly, so the shop
        // types are brought up to date and the listeners told by hand afterwards.
        for (int id = 2; id <= level; ++id) Weapons().UnlockedCar(id);
        Weapons().UpdateWeaponShopType();
        Dispatcher::getInstance().Notify("UpdateMaxWeapon");
    }
    static std::vector<std::string> Views() { return UIMgr::Instance().OpenViewNames(); }
    // A tap and the press animation that runs before the button's work.
    void Press(const std::string& name) {
        Tap(name);
        Seconds(0.3f);
    }
    // Belongs after the press that starts the video. The 1.5 s outlast the 1 s countdown, so
    // closing then earns the reward.
    void WatchVideo() {
        Seconds(1.5f);
        Press("btnCloseAd");
    }
    // The app closed and launched again on the same save.
    void Restart() {
        // The old session is destroyed before the new one is made, so the two never share the
        // save. The manual wall clock is not reset, so a day added before the restart still
        // counts.
        m_Session->Quit();
        m_Session.reset();
        m_Session = std::make_unique<GameSession>(GameSession::Options{m_Scratch.Path()});
        ASSERT_TRUE(m_Session->Start());
        for (int i = 0; i < 600 && !BoardStarted(); ++i) m_Session->FixedFrame();
        ASSERT_TRUE(BoardStarted());
        Seconds(1.0f);
    }
    // Merges raise the player's level; its pop-up would cover the board.
    static void DismissLevelUp() {
        // Does nothing when the pop-up is not open. No frame runs here, so callers add their own
        // where the view must be gone.
        if (engine::SceneObject* levelUp = engine::SceneObject::FindByName("LevelUpView"))
            levelUp->GetComponent<UIBase>()->Close();
    }
    std::string TextOf(const std::string& name) { return Named(name).GetComponent<engine::Text>()->String(); }
    // A widget of an open view; the board has widgets of the same names.
    static engine::SceneObject& In(const std::string& view, const std::string& name) {
        // Falls back to the view itself, so a missing widget shows up as a failed expectation and
        // not as a null dereference.
        engine::SceneObject* found = FindBelow(Named(view), name);
        EXPECT_NE(found, nullptr) << view << "/" << name;
        return found ? *found : Named(view);
    }
    static std::string TextIn(const std::string& view, const std::string& name) {
        const auto* text = In(view, name).GetComponent<engine::Text>();
        return text ? text->String() : std::string("<no text>");
    }
};

// ---- supply button and gift boxes

TEST_F(BoardWindowsTest, LockedSupplyButtonOnlyTellsThePlayer) {
    const std::vector<std::string> open = Views();
    Press("btnSupply");
    EXPECT_EQ(LogCount("Toast: Unlock at LV.5"), 1);
    EXPECT_EQ(Views(), open);
    EXPECT_TRUE(Part("Locked").ActiveSelf());
}

TEST_F(BoardWindowsTest, FirstFreeBoxQueuesSixGunsThatDropOneASecond) {
    std::vector<int> levels(12, 5);
    // Three free slots for six queued guns, so half can drop and the rest must wait.
    levels[2] = levels[6] = levels[9] = 0;
    SetBoard(levels);
    Reach(5);
    EXPECT_EQ(TextOf("txtGiftBoxNum"), "FREE");
    Press("btnSupply");
    ASSERT_TRUE(ViewOpen("WindowsView_Box"));
    Press("btnClaim");
    EXPECT_TRUE(Player().GuideGetFreeBox());
    // At one gun a second three have dropped by now. The queue was 1,1,1,2,2,2, and its last three
    // stay stored.
    Seconds(3.2f);
    EXPECT_EQ(Tile(2).Weapon_Id(), 1);
    EXPECT_EQ(Tile(6).Weapon_Id(), 1);
    EXPECT_EQ(Tile(9).Weapon_Id(), 1);
    EXPECT_EQ(TextOf("txtGiftBoxNum"), "X3") << "a full board keeps the rest";
    EXPECT_EQ(Stored("m_GiftBoxWeaponIds"), "2,2,2");

    Press("btnSupply");
    EXPECT_FALSE(ViewOpen("Window_Supply")) << "presses while guns drop do nothing";
    // Freeing one slot lets the drops go on: the next gun, a level 2, takes it and 3 - 1 = 2
    // remain.
    Tile(0).WeaponGetOut();
    Seconds(1.1f);
    EXPECT_EQ(Tile(0).Weapon_Id(), 2);
    EXPECT_EQ(Player().GiftBoxNum(), 2);
}

TEST_F(BoardWindowsTest, SupplyBoxForAVideoCountsTowardTenADayAndTheNextDayStartsAgain) {
    SetBoard({5, 4});
    Reach(5);
    // With the free box marked as taken the button offers the video instead, and nine boxes
    // already counted make this one the tenth.
    Player().SetGuideGetFreeBox(true);
    Player().SetBox_Num(9);
    Press("btnSupply");
    ASSERT_TRUE(ViewOpen("Window_Supply"));
    Press("btnSupplyVideo");
    WatchVideo();
    EXPECT_FALSE(ViewOpen("Window_Supply"));
    EXPECT_EQ(Player().Box_Num(), 10);
    // Guns may have started to drop, so queue and board are added up and the two guns placed at
    // the start taken off. A gun that drops moves from one count to the other and leaves the sum
    // unchanged.
    EXPECT_EQ(Player().GiftBoxNum() + Board()->GetIdleWeaponNum() - 2, Const::Default_GiftBoxNum);
    Seconds(8.0f);
    EXPECT_EQ(Player().GiftBoxNum(), 0);
    EXPECT_FALSE(Part("GiftBadge").ActiveSelf()) << "no FREE after ten boxes today";
    EXPECT_TRUE(Part("Locked").ActiveSelf());
    EXPECT_FALSE(Part("NoGiftBox").ActiveSelf());

    Press("btnSupply");
    EXPECT_EQ(LogCount("Toast: come back tomorrow"), 1);
    EXPECT_FALSE(ViewOpen("Window_Supply"));

    // The fixture's clock starts at 08:00, so 24 hours more fall on the next date.
    engine::WallClock::Main().Advance(24.0 * 3600.0);
    Restart();
    EXPECT_EQ(Player().Box_Num(), 0);
    Seconds(2.0f);
    Press("btnSupply");
    EXPECT_TRUE(ViewOpen("Window_Supply"));
}

TEST_F(BoardWindowsTest, SkippedSupplyVideoGivesNothingAndKeepsTheWindow) {
    SetBoard({5});
    Reach(5);
    Player().SetGuideGetFreeBox(true);
    Press("btnSupply");
    Press("btnSupplyVideo");
    // Together with the wait inside Press this stays below the 1 s countdown, so the video is
    // closed unfinished.
    Seconds(0.2f);
    Press("btnCloseAd");
    EXPECT_TRUE(ViewOpen("Window_Supply"));
    EXPECT_EQ(Player().GiftBoxNum(), 0);
    EXPECT_EQ(Player().Box_Num(), 0);
}

TEST_F(BoardWindowsTest, GiftCountNeverRunsAheadOfTheStoredList) {
    Reach(12);
    Player().GetGiftBox(1);
    EXPECT_EQ(Player().GiftBoxNum(), static_cast<int>(Player().GiftBoxWeaponIds().size()));
    // A save whose count ran ahead of its list drops what is listed and clears the rest.
    Player().SetGiftBoxNum(Player().GiftBoxNum() + 3);
    SetBoard({});
    GetGetGiftBoxArgs box;
    Dispatcher::getInstance().Notify("GetGetGiftBox", &box);
    // With every slot free, 12 s are enough for twelve drops. A queue still waiting for the three
    // guns that are not listed would keep the count above zero.
    Seconds(12.0f);
    EXPECT_EQ(Player().GiftBoxNum(), 0);
    EXPECT_FALSE(Board()->isHairGifting);
}

// ---- new-gun window

TEST_F(BoardWindowsTest, NewGunWindowPresentsTheGunAndPaysFiveDiamondsForAVideo) {
    // Two level 1 guns merge into level 2, which a fresh save has not reached yet, and that first
    // time opens the window.
    SetBoard({1, 1});
    DragSlot(1, 0);
    Seconds(1.0f);
    ASSERT_TRUE(ViewOpen("NewWeaponWindow"));
    // The two guns fly together for 2 s, then the reveal takes 2 s more.
    Seconds(4.0f);
    EXPECT_EQ(TextIn("NewWeaponWindow", "txtWeaponLevel"), "LV.2");
    EXPECT_EQ(TextIn("NewWeaponWindow", "txtWeaponName"), Weapons().GetWeaponById(2).WeaponName());
    const int diamonds = Player().Diamond();
    Press("btnNewGunVideo");
    WatchVideo();
    EXPECT_EQ(Player().Diamond(), diamonds + 5);
    ASSERT_TRUE(ViewOpen("WindowsView"));
    Press("btnClaim");
    Frames(2);
    EXPECT_FALSE(ViewOpen("WindowsView"));
    EXPECT_FALSE(ViewOpen("NewWeaponWindow")) << "claiming closes both pop-ups";
}

TEST_F(BoardWindowsTest, OnlyLevelsAboveSixAskForAnInterstitialOnClose) {
    // The free box is taken, so no pointer at the supply button dims the board between merges.
    Player().SetGuideGetFreeBox(true);
    for (const int level : {6, 7}) {
        SCOPED_TRACE(level);
        // Reaching only the level below makes the merge a first: two 5s give 6 and no ad, two 6s
        // give 7 and an ad.
        Reach(level - 1);
        SetBoard({level - 1, level - 1});
        DismissLevelUp();
        Frames(2);
        DragSlot(1, 0);
        Seconds(4.5f);
        ASSERT_TRUE(ViewOpen("NewWeaponWindow"));
        // The merge itself may raise the player's level, and that pop-up would take the press
        // meant for the OK button.
        DismissLevelUp();
        Frames(2);
        Press("btnNewGunOK");
        Frames(2);
        EXPECT_FALSE(ViewOpen("NewWeaponWindow"));
        const bool adShowing = engine::SceneObject::FindByName("btnCloseAd") != nullptr;
        EXPECT_EQ(adShowing, level > 6);
        if (adShowing) Press("btnCloseAd");
    }
}

// ---- merge-up offer

TEST_F(BoardWindowsTest, MergeUpDeclinedWaitsThreeMinutesAndAcceptedLiftsTheGunTwoLevels) {
    // Level 4 is then already known, so merging two 3s brings the offer and not the new-gun
    // window.
    Reach(12);
    Player().SetFristUpHeCheng(true);
    SetBoard({3, 3, 3, 3, 3, 3});
    DragSlot(1, 0);
    Seconds(0.5f);
    ASSERT_TRUE(ViewOpen("RewardHeChengUpWindows"));
    EXPECT_FALSE(In("RewardHeChengUpWindows", "btnMergeUpClose").ActiveInHierarchy())
        << "no way out in the first 1.5 s";
    // 0.5 s and 1.2 s make 1.7 s, past the time for which the close button is held back.
    Seconds(1.2f);
    EXPECT_TRUE(Named("btnMergeUpClose").ActiveInHierarchy());
    Press("btnMergeUpClose");
    EXPECT_FALSE(ViewOpen("RewardHeChengUpWindows"));
    GameManager& manager = GameManager::Instance();
    // Declining leaves 2 and 180 s, while the paid offer further down leaves 5 and 60 s.
    EXPECT_EQ(manager.hechengNum, 2);
    EXPECT_EQ(manager.heChengTimeCD, 180.0f);

    // Three more merges inside the cool-down: no offer.
    for (const auto& [from, to] : {std::pair{3, 2}, std::pair{5, 4}, std::pair{1, 0}}) {
        // A merge empties one slot and raises another, so the guns are laid out anew to give each
        // pair two 3s.
        SetBoard({3, 3, 3, 3, 3, 3});
        DismissLevelUp();
        Frames(2);
        DragSlot(from, to);
        Seconds(0.5f);
        EXPECT_FALSE(ViewOpen("RewardHeChengUpWindows"));
    }
    Seconds(180.0f);
    DismissLevelUp();
    SetBoard({3, 3});
    DragSlot(1, 0);
    // Longer than the 1.5 s delay, so a close button missing after the video is due to the payment
    // and not to the delay.
    Seconds(2.0f);
    ASSERT_TRUE(ViewOpen("RewardHeChengUpWindows")) << "after 180 s and more than two merges";
    Press("btnMergeUpVideo");
    WatchVideo();
    EXPECT_FALSE(In("RewardHeChengUpWindows", "btnMergeUpClose").ActiveInHierarchy())
        << "the paid reward cannot be closed away";
    EXPECT_EQ(manager.hechengNum, 5);
    EXPECT_EQ(manager.heChengTimeCD, 60.0f);
    // 3 and 3 merge to 4, and two levels more make 6. The model holds it before the claim is
    // pressed; the tile is checked after it.
    EXPECT_EQ(Weapons().GetIdleWeaponID(0), 6) << "lifted and stored once the video has paid";
    EXPECT_EQ(Player().HeChengUpNumOneDay(), 1);
    Press("btnMergeUpClaim");
    Seconds(1.0f);
    EXPECT_FALSE(ViewOpen("RewardHeChengUpWindows"));
    EXPECT_EQ(Tile(0).Weapon_Id(), 6);
    EXPECT_EQ(Player().HeChengUpNumOneDay(), 1) << "counted once";
}

// ---- reminder after lost levels

TEST_F(BoardWindowsTest, ReminderAfterTwoLostLevelsAlternatesAndWaitsThreeMinutes) {
    LevelModel::Instance().loseNum = 2;
    GameManager& manager = GameManager::Instance();
    manager.showReminderTime = 0.0f;
    manager.showSpeedOrBox = 0;
    // The reminder comes up when the board is shown, so each try closes the board and shows it
    // again through the UI manager.
    auto reopen = [this] {
        Board()->Close();
        Frames(2);
        UIMgr& ui = UIMgr::Instance();
        UIBase* board = ui.LoadUIByName("IdleWeaponView", ui.m_UIActive.Get(), true);
        ASSERT_NE(board, nullptr);
        board->Show(std::any());
        Seconds(0.5f);
    };
    reopen();
    ASSERT_TRUE(ViewOpen("ReminderWindow"));
    EXPECT_EQ(TextIn("ReminderWindow", "txtTitle"), "SPEED x3");
    Press("btnReminderClose");
    reopen();
    EXPECT_FALSE(ViewOpen("ReminderWindow")) << "within three minutes";
    Seconds(181.0f);
    // The supply box unlocks at level 5, so that level is reached before the box offer is due.
    Reach(5);
    reopen();
    ASSERT_TRUE(ViewOpen("ReminderWindow"));
    EXPECT_EQ(TextIn("ReminderWindow", "txtTitle"), "SUPPLY BOX");
    Press("btnReminderOK");
    WatchVideo();
    EXPECT_FALSE(ViewOpen("ReminderWindow"));
    EXPECT_GT(Player().GiftBoxNum() + Board()->GetIdleWeaponNum(), 1);
    EXPECT_EQ(Player().Box_Num(), 0) << "not counted toward the daily supply boxes";
}

// ---- gun shop

TEST_F(BoardWindowsTest, ShopGoldPriceGrowsTenfoldPerPurchaseInARow) {
    Reach(10);
    Player().SetGold(Decimal::Parse("100000000000000000"));
    Weapon& gun = Weapons().GetWeaponById(1);
    const Decimal p = gun.Buy_Gold();
    Press("btnShop");
    Seconds(0.5f);
    auto* shop = Named("ShopView").GetComponent<ShopView>();
    ASSERT_NE(shop, nullptr);
    ShopItem* row = Named("ShopItem").GetComponent<ShopItem>();
    std::vector<Decimal> paid;
    for (int i = 0; i < 4; ++i) {
        // No frame runs between the two readings, so the board's gold income cannot blur the price
        // paid.
        const Decimal before = Player().Gold();
        shop->OnBuyWeapon(1, *row);
        paid.push_back(before - Player().Gold());
    }
    // The factor itself grows: the price is multiplied by 10, then 100, then 1000, so the powers
    // of ten add up to 0, 1, 1 + 2 = 3 and 1 + 2 + 3 = 6.
    EXPECT_EQ(paid, (std::vector<Decimal>{p, p * Decimal(10), p * Decimal(1000), p * Decimal(1000000)}));
    EXPECT_EQ(StoredInt("m_Buy_Time_ByGold1"), 4);
    Seconds(0.5f);
    EXPECT_EQ(Board()->GetIdleWeaponNum(), 5) << "each bought gun is on the board";
}

TEST_F(BoardWindowsTest, ShopRefusesWithAFullBoardOrAPriceBeyondAnyAmount) {
    Reach(10);
    Player().SetGold(Decimal::MaxValue());
    SetBoard(std::vector<int>(12, 9));
    Press("btnShop");
    Seconds(0.5f);
    auto* shop = Named("ShopView").GetComponent<ShopView>();
    ASSERT_NE(shop, nullptr);
    ShopItem* row = Named("ShopItem").GetComponent<ShopItem>();
    shop->OnBuyWeapon(1, *row);
    EXPECT_EQ(LogCount("Toast: No more position!"), 1);
    EXPECT_EQ(Player().Gold(), Decimal::MaxValue());

    SetBoard({9});
    // Eleven slots are free now and the gold covers this price, so the refusal can only come from
    // the raised price that would follow the purchase.
    Weapons().GetWeaponById(1).SetBuy_Gold(Decimal::Parse("10000000000000000000000000000"));
    shop->OnBuyWeapon(1, *row);
    EXPECT_EQ(Player().Gold(), Decimal::MaxValue()) << "the next price would not fit: nothing is taken";
    EXPECT_EQ(Board()->GetIdleWeaponNum(), 1);
}

TEST_F(BoardWindowsTest, ShopOpensOnTheBestGunThePlayerCanAfford) {
    Reach(12);
    // Exactly the price of gun 6, so a sum equal to the price is enough. With no gold at all the
    // answer is 0, no gun.
    Player().SetGold(Weapons().GetWeaponById(6).Buy_Gold());
    EXPECT_EQ(ShopView::BestAffordableWeapon(), 6);
    Player().SetGold(Decimal());
    EXPECT_EQ(ShopView::BestAffordableWeapon(), 0);
}

// ---- gun picker

TEST_F(BoardWindowsTest, PickerOpensOnTheBattleGunAndItsChoiceSurvivesARestart) {
    Reach(4);
    Weapons().SetCurrentWeaponByID(4);
    Press("btnSelectWeapon");
    Seconds(0.5f);
    ASSERT_TRUE(ViewOpen("WeaponView"));
    EXPECT_EQ(TextIn("WeaponView", "txtWeaponID"), "4");
    EXPECT_TRUE(In("WeaponView", "imgUsing").ActiveInHierarchy());
    EXPECT_FALSE(In("WeaponView", "btnUseWeapon").ActiveInHierarchy());
    // Two steps back from gun 4 lead to gun 2; the 2 s after them let the picker settle.
    Press("btnPickerLast");
    Press("btnPickerLast");
    Seconds(2.0f);
    EXPECT_EQ(TextIn("WeaponView", "txtWeaponID"), "2");
    Press("btnUseWeapon");
    EXPECT_EQ(Weapons().CurrentWeapon().ID(), 2);

    Restart();
    EXPECT_EQ(Weapons().CurrentWeapon().ID(), 2);
    // StoredInt gives -1 for a missing key, so this also proves that the choice was written.
    EXPECT_EQ(StoredInt("m_CurrentWeaponID"), 2);
}

TEST_F(BoardWindowsTest, PickerHidesALockedGunsStatsAndOffersNoSelect) {
    Press("btnSelectWeapon");
    Seconds(0.5f);
    // Nothing has been unlocked by the test, so one step on from the gun in use shows a locked
    // one.
    Press("btnPickerNext");
    Seconds(2.0f);
    EXPECT_EQ(TextIn("WeaponView", "txtWeaponName"), "? ? ?");
    EXPECT_FALSE(In("WeaponView", "btnUseWeapon").ActiveInHierarchy());
    EXPECT_TRUE(In("WeaponView", "imgLocked").ActiveInHierarchy());
    EXPECT_EQ(TextIn("WeaponView", "txt_m_Damage"), "? ?");
}

}  // namespace
}  // namespace armory::test
