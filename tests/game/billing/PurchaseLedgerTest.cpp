/*
 * Buys products through the simulated billing service and checks what reaches the player's
 * balance, the ledger and the store's listener. An outcome is chosen before the request, the
 * payment sheet then runs its time, and the ledger grants the goods and sends one result event.
 * The tests guard one rule above others: a paid order is granted exactly once, even if its outcome
 * comes twice or the app dies midway. Tests that relaunch judge by the saved balance and order
 * state, not by the recorded events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/billing/BillingService.h"
#include "game/billing/PayResultArgs.h"
#include "game/billing/PurchaseLedger.h"
#include "game/core/Dispatcher.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/ProductModel.h"
#include "game/model/UserModel.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

constexpr int kPack = 10001;    // 60 diamonds
constexpr int kBundle = 20001;  // 500 diamonds, 100 stamina, no more ads

// Purchases in the running game: the simulated billing service, the ledger and the store's
// notification, across restarts and a killed app.
class PurchaseLedgerTest : public test::HomeSceneWorld {
protected:
    // The base set-up comes first, since the listener is an object created in the running scene.
    void SetUp() override {
        HomeSceneWorld::SetUp();
        Listen();
    }
    // Records a copy of the result arguments for later checks, so the tests don't depend on how
    // long the event record lives. The observer is tied to a scene object named PayListener.
    void Listen() {
        m_Results.clear();
        engine::SceneObject& listener = engine::SceneObject::Create("PayListener");
        Dispatcher::getInstance().AddObserver(
            listener, PurchaseLedger::kPayResultEvent,
            [this](EventRecord* record) { m_Results.push_back(*dynamic_cast<PayResultArgs*>(record)); });
    }
    static PlayerModel& Player() { return PlayerModel::Instance(); }
    // The outcome must be set before the request that is to receive it. Running a tenth of a
    // second past the sheet's time means the result has been delivered when this returns, and the
    // order number identifies it.
    int Buy(int shopId, PurchaseOutcome outcome) {
        BillingService::Instance().SetNextOutcome(outcome);
        const int order = BillingService::Instance().Request(shopId, 1);
        RunFor(BillingService::kSheetSeconds + 0.1);
        return order;
    }

    std::vector<PayResultArgs> m_Results;
};

TEST_F(PurchaseLedgerTest, OnlyAPaidPurchaseGrantsAndEveryOutcomeReachesTheStore) {
    struct Case {
        PurchaseOutcome outcome;
        int diamonds;
        bool granted;
    };
    // A running total: the failed and the cancelled purchase add 0, the paid one adds 60, so a
    // wrong grant shows in the case that caused it.
    int diamonds = Player().Diamond();
    for (const Case& c : {Case{PurchaseOutcome::Fail, 0, false}, Case{PurchaseOutcome::Cancel, 0, false},
                          Case{PurchaseOutcome::Ok, 60, true}}) {
        SCOPED_TRACE(BillingService::OutcomeName(c.outcome));
        m_Results.clear();
        const int order = Buy(kPack, c.outcome);
        diamonds += c.diamonds;
        EXPECT_EQ(Player().Diamond(), diamonds);
        ASSERT_EQ(m_Results.size(), 1u);
        EXPECT_EQ(m_Results[0].order.orderId, order);
        EXPECT_EQ(m_Results[0].granted, c.granted);
        EXPECT_EQ(PurchaseLedger::Instance().IsGranted(order), c.granted);
        // Failed and cancelled orders end as "done" too, not just the paid one.
        EXPECT_EQ(BillingService::OrderState(order), "done");
    }
    EXPECT_TRUE(ProductModel::Instance().GetListByID(kPack)->IsShoped());
}

TEST_F(PurchaseLedgerTest, AnOutcomeDeliveredTwiceGrantsOnce) {
    const int order = Buy(kPack, PurchaseOutcome::Ok);
    const int diamonds = Player().Diamond();
    // Hands the finished order to the ledger a second time. The store still gets a second event,
    // but it says that nothing was granted.
    PurchaseLedger::Instance().PayCallBack(*BillingService::FindOrder(order));
    EXPECT_EQ(Player().Diamond(), diamonds);
    ASSERT_EQ(m_Results.size(), 2u);
    EXPECT_FALSE(m_Results[1].granted);
}

TEST_F(PurchaseLedgerTest, TheBundleGrantsDiamondsStaminaAndNoMoreAdsButNoExtraStamina) {
    const int stamina = Player().Stamina();
    const int diamonds = Player().Diamond();
    Buy(kBundle, PurchaseOutcome::Ok);
    EXPECT_EQ(Player().Diamond(), diamonds + 500);
    EXPECT_EQ(Player().Stamina(), stamina + 100);
    EXPECT_TRUE(UserModel::Instance().RemoveAds());
    ASSERT_EQ(m_Results.size(), 1u);
    // The bundle arrives as one reward of the Gift type that carries both amounts, in a single
    // event.
    EXPECT_EQ(m_Results[0].reward.m_AssetTypes, AssetTypes::Gift);
    EXPECT_EQ(m_Results[0].reward.diamond, 500);
    EXPECT_EQ(m_Results[0].reward.stamina, 100);
}

TEST_F(PurchaseLedgerTest, APurchaseInterruptedByAKillIsGrantedOnceAfterTheRelaunch) {
    // Killed with the payment sheet up.
    BillingService::Instance().Request(kPack, 1);
    // One frame leaves the payment sheet up, so the order is still undecided when the app goes
    // down.
    Frames(1);
    Relaunch(true);
    RunFor(1.0);
    // The total is compared as a plain 60, which relies on the player starting without diamonds.
    EXPECT_EQ(Player().Diamond(), 60);
    EXPECT_TRUE(PurchaseLedger::Instance().IsGranted(1));
    Relaunch();
    RunFor(1.0);
    EXPECT_EQ(Player().Diamond(), 60) << "granted once, not again at the next start";
}

TEST_F(PurchaseLedgerTest, APaidOrderNeverAcknowledgedIsDeliveredAgainAtStart) {
    // What a kill between the payment and the grant's commit leaves: the platform's paid order.
    PrefsStore::SetInt(BillingService::kCountKey, 1);
    // The count key announces one order and the numbered key holds its text, starting with the
    // pack's product number. The state "paid" is what makes the start-up deliver it.
    PrefsStore::SetString(std::string(BillingService::kOrderKey) + "1", "10001,4,ok,paid");
    Relaunch();
    EXPECT_EQ(Player().Diamond(), 60);
    EXPECT_EQ(BillingService::OrderState(1), "done");
    // The order is now stored as done, so another start must leave the balance at 60.
    Relaunch();
    EXPECT_EQ(Player().Diamond(), 60);
}

}  // namespace
}  // namespace armory
