#pragma once

#include <string>

namespace armory {

// How the platform's payment sheet ends.
enum class PurchaseOutcome {
    Ok,
    Fail,
    Cancel,
};

// One purchase as the billing service keeps it: the order number is unique within this save and
// identifies the purchase when its outcome is delivered again.
struct PurchaseOrder {
    int orderId = 0;
    int shopId = 0;
    // Where the store was opened from, for the purchase records.
    int sceneId = 0;
    PurchaseOutcome outcome = PurchaseOutcome::Ok;

    bool Paid() const { return outcome == PurchaseOutcome::Ok; }
};

}  // namespace armory
