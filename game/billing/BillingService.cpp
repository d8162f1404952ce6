/*
 * Keeps each purchase as an order in PrefsStore and moves it through the states open, paid and
 * done, so that an interrupted purchase can resume in the next run. Request stores a new order as
 * open, CloseSheet moves it on after a timed wait, and Deliver hands it to PurchaseLedger and
 * acknowledges a paid one. Start picks up what an earlier run left open or paid. The wait carries
 * just the order number; the order itself is read back from storage when the wait ends.
 */
#include "game/billing/BillingService.h"

#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/billing/PurchaseLedger.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {

constexpr const char* kOpen = "open";
constexpr const char* kPaid = "paid";
constexpr const char* kDone = "done";

struct StoredOrder {
    PurchaseOrder order;
    std::string state;
};

std::string OrderKey(int orderId) {
    return BillingService::kOrderKey + std::to_string(orderId);
}

// "shopId,sceneId,outcome,state"
std::optional<StoredOrder> ReadOrder(int orderId) {
    const std::string text = PrefsStore::GetString(OrderKey(orderId));
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // "12,3,ok,open" gives the four parts needed. "12,3,ok," gives three, because getline yields
    // nothing after a final comma, so an order with an empty state is unreadable. Empty text gives
    // no parts and is not logged.
    if (parts.size() != 4) {
        if (!text.empty())
            engine::Log::Error("billing: order " + std::to_string(orderId) + " cannot be read");
        return std::nullopt;
    }
    StoredOrder stored;
    // The number is not part of the stored text; it comes from the key.
    stored.order.orderId = orderId;
    try {
        stored.order.shopId = std::stoi(parts[0]);
        stored.order.sceneId = std::stoi(parts[1]);
    } catch (const std::exception&) {
        engine::Log::Error("billing: order " + std::to_string(orderId) + " cannot be read");
        return std::nullopt;
    }
    const std::optional<PurchaseOutcome> outcome = BillingService::OutcomeByName(parts[2]);
    if (!outcome) return std::nullopt;
    stored.order.outcome = *outcome;
    stored.state = parts[3];
    return stored;
}

}  // namespace

// These names are written into saved orders, so changing one makes the orders already stored with
// it unreadable.
std::string BillingService::OutcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Ok:
            return "ok";
        case PurchaseOutcome::Fail:
            return "fail";
        case PurchaseOutcome::Cancel:
            return "cancel";
    }
    return "fail";
}

std::optional<PurchaseOutcome> BillingService::OutcomeByName(const std::string& name) {
    // Searches through OutcomeName, so both directions share one spelling. A new outcome has to be
    // added to this list as well as to the switch.
    for (PurchaseOutcome outcome : {PurchaseOutcome::Ok, PurchaseOutcome::Fail, PurchaseOutcome::Cancel})
        if (OutcomeName(outcome) == name) return outcome;
    return std::nullopt;
}

std::optional<PurchaseOrder> BillingService::FindOrder(int orderId) {
    const std::optional<StoredOrder> stored = ReadOrder(orderId);
    if (!stored) return std::nullopt;
    return stored->order;
}

std::string BillingService::OrderState(int orderId) {
    const std::optional<StoredOrder> stored = ReadOrder(orderId);
    return stored ? stored->state : std::string();
}

void BillingService::Store(const PurchaseOrder& order, const std::string& state) {
    PrefsStore::SetString(OrderKey(order.orderId), std::to_string(order.shopId) + "," +
                                                       std::to_string(order.sceneId) + "," +
                                                       OutcomeName(order.outcome) + "," + state);
}

void BillingService::Awake() {
    // The callback captures this, so OnDestroy has to remove it before the object goes away.
    Dispatcher::getInstance().AddObserver(GetSceneObject(), EventName::BuyLog,
                                          [this](EventRecord* record) { OnBuyLog(record); });
}

void BillingService::OnDestroy() {
    Dispatcher::getInstance().RemoveObserver(GetSceneObject(), EventName::BuyLog);
}

void BillingService::Start() {
    const int count = PrefsStore::GetInt(kCountKey);
    // With three orders stored as done, paid and open, the first is passed over, the second is
    // delivered at once and the third waits the full sheet time again.
    for (int orderId = 1; orderId <= count; ++orderId) {
        const std::optional<StoredOrder> stored = ReadOrder(orderId);
        if (!stored) continue;
        if (stored->state == kOpen)
            StartRoutine(CloseSheetLater(orderId));
        else if (stored->state == kPaid)
            Deliver(stored->order);
    }
}

void BillingService::OnBuyLog(EventRecord* record) {
    const auto* request = dynamic_cast<BuyLogArgs*>(record);
    // PurchaseLedger sends BuyLog records of type 3 while granting; the type check keeps those
    // from opening another order.
    if (request && request->type == 2) Request(request->shopId, request->sceneId);
}

int BillingService::Request(int shopId, int sceneId) {
    PurchaseOrder order;
    // A count of 4 makes this order 5 and is then stored as 5. Numbers must not be reused: the
    // ledger would find the old granted mark and withhold the goods.
    order.orderId = PrefsStore::GetInt(kCountKey) + 1;
    order.shopId = shopId;
    order.sceneId = sceneId;
    // The outcome is fixed and stored now, so a sheet resumed after a restart still ends the same
    // way.
    order.outcome = m_NextOutcome;
    m_NextOutcome = PurchaseOutcome::Ok;
    PrefsStore::SetInt(kCountKey, order.orderId);
    Store(order, kOpen);
    // The platform keeps its orders whatever happens to the app.
    PrefsStore::Flush();
    engine::Log::Info("billing: order " + std::to_string(order.orderId) + " for product " +
                      std::to_string(shopId));
    StartRoutine(CloseSheetLater(order.orderId));
    return order.orderId;
}

engine::Routine BillingService::CloseSheetLater(int orderId) {
    co_await engine::Wait::Seconds(kSheetSeconds);
    CloseSheet(orderId);
}

void BillingService::CloseSheet(int orderId) {
    const std::optional<StoredOrder> stored = ReadOrder(orderId);
    // Once an order has left the open state, a second close does nothing.
    if (!stored || stored->state != kOpen) return;
    // A failed or cancelled order has nothing to acknowledge and goes straight to done. A paid one
    // is flushed as paid before delivery, so if the app dies in between, Start delivers it again.
    Store(stored->order, stored->order.Paid() ? kPaid : kDone);
    PrefsStore::Flush();
    engine::Log::Info("billing: order " + std::to_string(orderId) + " " + OutcomeName(stored->order.outcome));
    Deliver(stored->order);
}

void BillingService::Deliver(const PurchaseOrder& order) {
    PurchaseLedger::Instance().PayCallBack(order);
    // Not flushed: the acknowledgement commits with the grant at the end of this frame, or is lost
    // with it.
    if (order.Paid()) Store(order, kDone);
}

}  // namespace armory
