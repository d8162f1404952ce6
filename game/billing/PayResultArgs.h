#pragma once

#include "game/billing/PurchaseOrder.h"
#include "game/core/EventArgs.h"
#include "game/core/EventRecord.h"

namespace armory {

// "IAP_PayResult": the outcome of a purchase after the ledger has handled it.
struct PayResultArgs : EventRecord {
    PurchaseOrder order;
    // This delivery granted the goods (false for a failed or cancelled purchase and for a
    // delivery of an order that was granted before).
    bool granted = false;
    // What the reward pop-up shows for the goods.
    AssetChangeArgs reward;
};

}  // namespace armory
