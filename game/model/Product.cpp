/*
 * Builds a store product from one table row and pairs it with a bought flag kept in the preference
 * store. The public constructor turns the numeric ID into the row key and delegates, so each
 * column lookup uses the same string.
 */
#include "game/model/Product.h"

#include "game/config/ProductData.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {
// The ID is appended without a separator: product 20001 is kept under "m_IsShoped20001".
std::string ShopedKey(int id) {
    return "m_IsShoped" + std::to_string(id);
}
}  // namespace

Product::Product(const ProductData& data, int id) : Product(data, id, std::to_string(id)) {}

// For IsRepeat and RemoveAds a table value of 0 means true. The current name and price copy the
// tier 1 members, which must stay declared before them because members initialise in declaration
// order.
Product::Product(const ProductData& data, int id, const std::string& record)
    : m_ID(id),
      m_IsRepeat(data.GetIsRepeat(record) == 0),
      m_T1_ProductName(data.GetT1_ProductName(record)),
      m_T2_ProductName(data.GetT2_ProductName(record)),
      m_T3_ProductName(data.GetT3_ProductName(record)),
      m_T1_Amount(data.GetT1_Amount(record)),
      m_T2_Amount(data.GetT2_Amount(record)),
      m_T3_Amount(data.GetT3_Amount(record)),
      m_ReceiveType(static_cast<armory::ReceiveType>(data.GetReceiveType(record))),
      m_Gold_ReceiveNum(data.GetGold_ReceiveNum(record)),
      m_Diamond_ReceiveNum(data.GetDiamond_ReceiveNum(record)),
      m_Stamina_ReceiveNum(data.GetStamina_ReceiveNum(record)),
      m_RemoveAds(data.GetRemoveAds(record) == 0),
      m_Discount(data.GetDiscount(record)),
      m_IconName(data.GetIconName(record)),
      m_ProductName(m_T1_ProductName),
      m_Amount(m_T1_Amount),
      m_IsShoped(PrefsStore::GetBool(ShopedKey(id), false)) {}

void Product::SetIsShoped(bool value) {
    m_IsShoped = value;
    PrefsStore::SetBool(ShopedKey(m_ID), value);
}

}  // namespace armory
