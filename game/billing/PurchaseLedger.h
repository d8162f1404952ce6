#pragma once

#include "game/billing/PurchaseOrder.h"
#include "game/core/EventArgs.h"
#include "game/core/Singleton.h"

namespace armory {

class Product;

// Where purchase outcomes land, whether or not the store is open: grants a paid order's goods
// exactly once (the granted mark "IAP_Granted" + order number is written in the same frame as the
// goods), then tells the store view through "IAP_PayResult".
class PurchaseLedger : public Singleton<PurchaseLedger> {
public:
    static constexpr const char* kPayResultEvent = "IAP_PayResult";
    static constexpr const char* kGrantedKey = "IAP_Granted";

    // The outcome of one order, as often as the billing service delivers it.
    void PayCallBack(const PurchaseOrder& order);
    bool IsGranted(int orderId) const;

private:
    // Adds the product's goods and returns what the reward pop-up shows.
    static AssetChangeArgs Grant(Product& product);
};

}  // namespace armory
