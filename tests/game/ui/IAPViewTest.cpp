/*
 * Drives the diamond store inside the running game and checks its price list, its payment lock and
 * its free-video allowance. The tests open the view with OpenStore, reach a row through Pack, set
 * player, billing or network state directly, then run frames and read the widgets and PlayerModel
 * back. The price and icon helpers are tested on their own, with no game started. State that the
 * view shows as it opens has to be set before OpenStore; state consulted at the click can change
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/billing/BillingService.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/ProductModel.h"
#include "game/ui/IAPItem.h"
#include "game/ui/IAPView.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

TEST(IAPItemTest, PricesPrintWithAPointAndTwoPlaces) {
    struct Case {
        float amount;
        const char* text;
    };
    // 5.0 has to print as $ 5.00, so zeros are padded, and 0.99f, which a float holds only
    // approximately, still has to round to 0.99.
    for (const Case& c : {Case{0.99f, "$ 0.99"}, Case{4.99f, "$ 4.99"}, Case{19.99f, "$ 19.99"},
                          Case{5.0f, "$ 5.00"}, Case{99.99f, "$ 99.99"}})
        EXPECT_EQ(IAPItem::PriceText(c.amount), c.text);
}

// The folder takes no part in the match: icon_a fits the first and third entries, and the later
// one, Other/icon_a, wins.
TEST(IAPItemTest, AnIconIsFoundByItsFileNameTheLastOfSeveral) {
    const std::vector<std::string> icons = {"Sprites/UI/icon_a", "Sprites/UI/icon_b", "Other/icon_a"};
    EXPECT_EQ(IAPItem::FindIcon(icons, "icon_a"), "Other/icon_a");
    EXPECT_EQ(IAPItem::FindIcon(icons, "icon_b"), "Sprites/UI/icon_b");
    EXPECT_EQ(IAPItem::FindIcon(icons, "icon_c"), "");
}

class IAPViewTest : public test::HomeSceneWorld {
protected:
    // The 1 is handed to the view's Show and comes back as sceneId in the listing test. Open also
    // runs one frame, so the view has run once before a test reads it.
    IAPView& OpenStore() { return Open<IAPView>("IAPView", 1); }
    // Rows are named after product ids, so 10001 is the child Pack10001. The lookup is
    // dereferenced at once, so the id must belong to a pack that the store lists.
    static IAPItem& Pack(IAPView& view, int id) {
        return *view.m_ItemParent->FindChild("Pack" + std::to_string(id))->GetComponent<IAPItem>();
    }
    static PlayerModel& Player() { return PlayerModel::Instance(); }
};

TEST_F(IAPViewTest, ListsTheDiamondPacksOnTheDesktopWithTheirPricesAndLabels) {
    IAPView& view = OpenStore();
    EXPECT_EQ(view.sceneId, 1);
    const std::vector<Product*> packs = ProductModel::Instance().GetListByType(1);
    // With an empty list the loop below would pass without checking a single row.
    ASSERT_FALSE(packs.empty());
    for (const Product* product : packs) {
        SCOPED_TRACE(product->ID());
        const IAPItem& row = Pack(view, product->ID());
        EXPECT_EQ(row.txtPrice->String(), IAPItem::PriceText(product->Amount()));
        EXPECT_EQ(row.txtDiamond->String(), std::to_string(product->Diamond_ReceiveNum()));
        // The discount label sits in a parent that is switched as a whole, so a pack without
        // discount text hides the parent too.
        EXPECT_EQ(row.txtDiscount->GetSceneObject().Parent()->ActiveSelf(), !product->Discount().empty());
    }
    EXPECT_EQ(view.txtNum->String(), "Free(0/5)");
}

TEST_F(IAPViewTest, APurchaseHoldsTheCloseButtonAndBackKeyUntilItsOutcome) {
    // Relaunch ends each round so that the next outcome meets a new store with no reward window
    // left over. The save is kept, so the balance is read again each time and only the gain is
    // compared.
    for (PurchaseOutcome outcome : {PurchaseOutcome::Fail, PurchaseOutcome::Cancel, PurchaseOutcome::Ok}) {
        SCOPED_TRACE(BillingService::OutcomeName(outcome));
        IAPView& view = OpenStore();
        const int diamonds = Player().Diamond();
        BillingService::Instance().SetNextOutcome(outcome);
        Press(Pack(view, 10001).btnClick);
        EXPECT_TRUE(view.Purchasing());
        EXPECT_FALSE(view.btnClose->Interactable());
        EXPECT_FALSE(UIMgr::Instance().CanBack());
        // Press fires the click event itself instead of sending pointer input, so this goes
        // further than the Interactable check above.
        Press(view.btnClose);
        EXPECT_TRUE(IsOpen("IAPView")) << "the store cannot close while the payment is open";
        RunFor(BillingService::kSheetSeconds);
        EXPECT_FALSE(view.Purchasing());
        EXPECT_TRUE(view.btnClose->Interactable());
        EXPECT_TRUE(UIMgr::Instance().CanBack());
        const bool paid = outcome == PurchaseOutcome::Ok;
        // Pack 10001 is worth 60 diamonds. Only Ok adds them and opens WindowsView; Fail and
        // Cancel leave the balance as it was.
        EXPECT_EQ(Player().Diamond(), diamonds + (paid ? 60 : 0));
        EXPECT_EQ(IsOpen("WindowsView"), paid);
        Relaunch();
    }
}

TEST_F(IAPViewTest, AStoreThatGoesDuringAPurchaseGivesTheBackKeyBackAndTheGoodsStillArrive) {
    IAPView& view = OpenStore();
    Press(Pack(view, 10002).btnClick);
    ASSERT_FALSE(UIMgr::Instance().CanBack());
    // Closing from code gets round the held close button. The back key must be free one frame
    // later, while the payment is still running, and the diamonds must arrive with no store left
    // to take the outcome.
    view.Close();
    Frames(1);
    EXPECT_TRUE(UIMgr::Instance().CanBack());
    RunFor(BillingService::kSheetSeconds);
    // This is the whole balance and not a gain, so it depends on the fresh save.
    EXPECT_EQ(Player().Diamond(), 330);
}

TEST_F(IAPViewTest, WithoutAConnectionTheNoNetworkPageOpensInsteadOfAPayment) {
    IAPView& view = OpenStore();
    // The connection is cut after the store has opened, so the click itself has to notice.
    // TearDown puts the saved Application back.
    engine::Application::Main().SetInternetReachable(false);
    Press(Pack(view, 10001).btnClick);
    EXPECT_FALSE(view.Purchasing());
    EXPECT_TRUE(IsOpen("NoNetPanel"));
    EXPECT_EQ(BillingService::OrderState(1), "");
}

TEST_F(IAPViewTest, TheBundleShowsItsBoughtMarkOnceBought) {
    GameManager::Instance().IOSClearSomeIAP = false;
    ProductModel::Instance().GetListByID(IAPView::kGiftBundleId)->SetIsShoped(true);
    IAPView& view = OpenStore();
    EXPECT_FALSE(view.btnShop->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(view.imgShoped->ActiveSelf());
    // The buy button is hidden by now, so Click is called directly to show that the purchase is
    // refused there as well.
    view.Click(*ProductModel::Instance().GetListByID(IAPView::kGiftBundleId), "", 0.0f);
    EXPECT_FALSE(view.Purchasing()) << "a one-time product is not sold twice";
}

TEST_F(IAPViewTest, FreeDiamondsAreThreeAVideoFiveADayThreeHundredSecondsApart) {
    struct Case {
        int used;
        double secondsSince;
        bool interactable;
        const char* countdown;
    };
    // At 120.5 s since the last video, 179.5 s of the 300 remain and show as 03:00, so seconds
    // round up; a second later 178.5 s show as 02:59. The half second keeps the few extra frames
    // from crossing a whole second. At exactly 300 s the button is free, and with 5 used it stays
    // locked though the wait is over.
    for (const Case& c :
         {Case{3, 120.5, false, "03:00"}, Case{2, 300, true, nullptr}, Case{5, 400, false, nullptr}}) {
        SCOPED_TRACE(c.used);
        Player().SetFreeVideoNum(c.used);
        Player().SetLastVideoTime(engine::WallClock::Main().Now().AddSeconds(-c.secondsSince));
        IAPView& view = OpenStore();
        EXPECT_EQ(view.txtNum->String(), "Free(" + std::to_string(c.used) + "/5)");
        EXPECT_EQ(view.btnADClick->Interactable(), c.interactable);
        if (c.countdown) {
            EXPECT_EQ(view.txtTime->String(), c.countdown);
            RunFor(1.0);
            EXPECT_EQ(view.txtTime->String(), "02:59");
        }
        view.Close();
        Frames(1);
    }
    IAPView& view = OpenStore();
    const int diamonds = Player().Diamond();
    // The count changes after the view opened with Free(5/5), so the Free(2/5) below proves that
    // OnReward refreshes the label itself.
    Player().SetFreeVideoNum(1);
    view.OnReward(true);
    EXPECT_EQ(Player().Diamond(), diamonds + 3);
    EXPECT_EQ(Player().FreeVideoNum(), 2);
    EXPECT_EQ(view.txtNum->String(), "Free(2/5)");
    EXPECT_FALSE(view.btnADClick->Interactable()) << "the next video waits 300 s";
}

}  // namespace
}  // namespace armory
