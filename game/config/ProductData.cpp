/*
 * Sets up the product table through the inherited InitData and lets Validate push each record
 * through its integer, float and quoted-text getters.
 */
#include "game/config/ProductData.h"

namespace armory {

ProductData::ProductData(const std::string& fileName) {
    InitData(fileName);
}

void ProductData::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetId(key);
        GetIsRepeat(key);
        GetT1_ProductName(key);
        GetT2_ProductName(key);
        GetT3_ProductName(key);
        GetT1_Amount(key);
        GetT2_Amount(key);
        GetT3_Amount(key);
        // Only the read happens here; the number is not compared with the 0 to 3 range.
        GetReceiveType(key);
        GetGold_ReceiveNum(key);
        GetDiamond_ReceiveNum(key);
        GetStamina_ReceiveNum(key);
        GetRemoveAds(key);
        GetDiscount(key);
        GetIconName(key);
    }
}

}  // namespace armory
