#pragma once

#include <string>

#include "game/config/BaseData.h"
#include "game/config/BaseData.h"

namespace armory {

// "ProductData.txt": the store's products; the ten-thousands digit of an ID is its group.
class ProductData : public BaseData {
public:
    explicit ProductData(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    int GetId(const std::string& key) const { return GetInt(key, "Id"); }
    // 0 means the product can be bought again.
    int GetIsRepeat(const std::string& key) const { return GetInt(key, "IsRepeat"); }
    std::string GetT1_ProductName(const std::string& key) const {
        return GetQuoted(key, "T1_ProductName");
    }
    std::string GetT2_ProductName(const std::string& key) const {
        return GetQuoted(key, "T2_ProductName");
    }
    std::string GetT3_ProductName(const std::string& key) const {
        return GetQuoted(key, "T3_ProductName");
    }
    // Prices in dollars per price tier.
    float GetT1_Amount(const std::string& key) const { return GetFloat(key, "T1_Amount"); }
    float GetT2_Amount(const std::string& key) const { return GetFloat(key, "T2_Amount"); }
    float GetT3_Amount(const std::string& key) const { return GetFloat(key, "T3_Amount"); }
    // A ReceiveType: 0 gold, 1 diamonds, 2 stamina, 3 bundle.
    int GetReceiveType(const std::string& key) const { return GetInt(key, "ReceiveType"); }
    int GetGold_ReceiveNum(const std::string& key) const { return GetInt(key, "Gold_ReceiveNum"); }
    int GetDiamond_ReceiveNum(const std::string& key) const { return GetInt(key, "Diamond_ReceiveNum"); }
    int GetStamina_ReceiveNum(const std::string& key) const { return GetInt(key, "Stamina_ReceiveNum"); }
    // 0 means the product removes ads.
    int GetRemoveAds(const std::string& key) const { return GetInt(key, "RemoveAds"); }
    // Empty for no discount label.
    std::string GetDiscount(const std::string& key) const { return GetQuoted(key, "Discount"); }
    std::string GetIconName(const std::string& key) const { return GetQuoted(key, "IconName"); }
};

}  // namespace armory
