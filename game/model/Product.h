#pragma once

#include <string>

#include "game/core/GameEnums.h"

namespace armory {

class ProductData;

// One store product: its table row and whether it has been bought ("m_IsShoped" + ID, stored at
// once when set).
class Product {
public:
    Product(const ProductData& data, int id);

    int ID() const { return m_ID; }
    // Can be bought again.
    bool IsRepeat() const { return m_IsRepeat; }
    // The store identifiers and dollar prices of the three price tiers.
    const std::string& T1_ProductName() const { return m_T1_ProductName; }
    const std::string& T2_ProductName() const { return m_T2_ProductName; }
    const std::string& T3_ProductName() const { return m_T3_ProductName; }
    float T1_Amount() const { return m_T1_Amount; }
    float T2_Amount() const { return m_T2_Amount; }
    float T3_Amount() const { return m_T3_Amount; }
    armory::ReceiveType ReceiveType() const { return m_ReceiveType; }
    int Gold_ReceiveNum() const { return m_Gold_ReceiveNum; }
    int Diamond_ReceiveNum() const { return m_Diamond_ReceiveNum; }
    int Stamina_ReceiveNum() const { return m_Stamina_ReceiveNum; }
    bool RemoveAds() const { return m_RemoveAds; }
    // Empty for no discount label.
    const std::string& Discount() const { return m_Discount; }
    const std::string& IconName() const { return m_IconName; }

    // The store identifier and price of the current tier (tier 1).
    const std::string& ProductName() const { return m_ProductName; }
    float Amount() const { return m_Amount; }

    bool IsShoped() const { return m_IsShoped; }
    void SetIsShoped(bool value);

private:
    Product(const ProductData& data, int id, const std::string& record);

    int m_ID;
    bool m_IsRepeat;
    std::string m_T1_ProductName;
    std::string m_T2_ProductName;
    std::string m_T3_ProductName;
    float m_T1_Amount;
    float m_T2_Amount;
    float m_T3_Amount;
    armory::ReceiveType m_ReceiveType;
    int m_Gold_ReceiveNum;
    int m_Diamond_ReceiveNum;
    int m_Stamina_ReceiveNum;
    bool m_RemoveAds;
    std::string m_Discount;
    std::string m_IconName;
    std::string m_ProductName;
    float m_Amount;
    bool m_IsShoped;
};

}  // namespace armory
