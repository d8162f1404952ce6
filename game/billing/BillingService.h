#pragma once

#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/billing/PurchaseOrder.h"
#include "game/core/SingletonMono.h"

namespace armory {

class EventRecord;

// The platform's billing service, simulated on the device. It takes the store's purchase request
// (a "BuyLog" record of type 2), shows its payment sheet for a moment and reports the outcome to
// the purchase ledger. Like a real store it keeps its orders across runs ("billing_order_" + n,
// written to disk at once): at start-up an order whose sheet was still open is finished, and a
// paid order that was never acknowledged is delivered again, so a purchase interrupted by the app
// dying is neither lost nor granted twice.
class BillingService : public SingletonMono<BillingService> {
public:
    static constexpr const char* kTypeName = "BillingService";
    static constexpr const char* kCountKey = "billing_order_count";
    static constexpr const char* kOrderKey = "billing_order_";
    // Game seconds the payment sheet stays up.
    static constexpr float kSheetSeconds = 0.5f;

    // How the next payment sheet ends (then back to Ok).
    void SetNextOutcome(PurchaseOutcome outcome) { m_NextOutcome = outcome; }
    // Opens a payment sheet for the product; returns the new order number.
    int Request(int shopId, int sceneId);
    // The stored order, if there is one with that number.
    static std::optional<PurchaseOrder> FindOrder(int orderId);
    // "open", "paid" (not yet acknowledged) or "done"; empty for an unknown order.
    static std::string OrderState(int orderId);

    static std::string OutcomeName(PurchaseOutcome outcome);
    static std::optional<PurchaseOutcome> OutcomeByName(const std::string& name);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuyLog(EventRecord* record);
    engine::Routine CloseSheetLater(int orderId);
    // Ends the open order with its outcome and delivers it.
    void CloseSheet(int orderId);
    // Hands the order to the ledger; a paid one is acknowledged in the same frame as its grant.
    static void Deliver(const PurchaseOrder& order);
    static void Store(const PurchaseOrder& order, const std::string& state);

    PurchaseOutcome m_NextOutcome = PurchaseOutcome::Ok;
};

}  // namespace armory
