/*
 * Turns a delivered order into goods, at most once per order number, and announces the result.
 * PayCallBack checks the order's granted mark in PrefsStore, sets it, sends the purchase logs and
 * lets Grant add the goods. It ends with the pay result event whether or not anything was granted.
 * The event records live on the stack, so an observer must not keep the pointer it is given.
 */
#include "game/billing/PurchaseLedger.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads/AdBridge.h"
#include "game/billing/PayResultArgs.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/ExtendTool.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/ProductModel.h"
#include "game/model/UserModel.h"

namespace armory {

namespace {
std::string GrantedKey(int orderId) {
    return PurchaseLedger::kGrantedKey + std::to_string(orderId);
}
}  // namespace

bool PurchaseLedger::IsGranted(int orderId) const {
    return PrefsStore::GetBool(GrantedKey(orderId), false);
}

AssetChangeArgs PurchaseLedger::Grant(Product& product) {
    PlayerModel& player = PlayerModel::Instance();
    AssetChangeArgs record;
    record.m_AssetAddOrReduce = AssetAddOrReduce::Add;
    record.m_AssetSource = AssetSource::IAP;
    if (product.RemoveAds()) {
        // The setting is stored even when there is no ad bridge to hide a banner.
        UserModel::Instance().SetRemoveAds(true);
        if (AdBridge* bridge = AdBridge::Instance()) bridge->HideMediationBanner();
    }
    if (product.Gold_ReceiveNum() > 0) player.AddGold(Decimal(product.Gold_ReceiveNum()));
    if (product.Diamond_ReceiveNum() > 0) player.AddDiamond(product.Diamond_ReceiveNum());
    if (product.Stamina_ReceiveNum() > 0) player.AddStamina(product.Stamina_ReceiveNum());
    // The type decides only what the returned record shows; the goods were added above from the
    // amounts. A Diamond product with 50 diamonds and 5 stamina adds both but records just the 50.
    switch (product.ReceiveType()) {
        case ReceiveType::Synthesize:
            record.m_AssetTypes = AssetTypes::Gift;
            record.diamond = product.Diamond_ReceiveNum();
            record.stamina = product.Stamina_ReceiveNum();
            break;
        case ReceiveType::Diamond:
            record.m_AssetTypes = AssetTypes::Diamond;
            record.m_ChangeNuml = product.Diamond_ReceiveNum();
            break;
        case ReceiveType::Stamina:
            record.m_AssetTypes = AssetTypes::Stamina;
            record.m_ChangeNuml = product.Stamina_ReceiveNum();
            break;
        case ReceiveType::Gold:
            record.m_AssetTypes = AssetTypes::Gold;
            record.showNum = ExtendTool::GetFormatCoin(Decimal(product.Gold_ReceiveNum()), 1);
            break;
    }
    return record;
}

void PurchaseLedger::PayCallBack(const PurchaseOrder& order) {
    PayResultArgs result;
    result.order = order;
    Dispatcher& dispatcher = Dispatcher::getInstance();
    Product* product = ProductModel::Instance().GetListByID(order.shopId);
    if (!product) engine::Log::Error("purchase " + std::to_string(order.orderId) + " names no product");
    // A repeated delivery of a granted order skips this block, as do unpaid orders and unknown
    // products. The result then goes out with granted false and a default reward.
    if (order.Paid() && product && !IsGranted(order.orderId)) {
        // Marked before the first notification, so an observer that delivers the same order again
        // meanwhile cannot cause a second grant.
        PrefsStore::SetBool(GrantedKey(order.orderId), true);
        product->SetIsShoped(true);
        BuyLogArgs bought;
        // BillingService reacts only to type 2, so this record does not start a new purchase.
        bought.type = 3;
        bought.sceneId = order.sceneId;
        bought.shopId = order.shopId;
        dispatcher.Notify(EventName::BuyLog, &bought);
        StoreArgs shop;
        shop.shopId = order.shopId;
        shop.amount = product->Amount();
        dispatcher.Notify(EventName::ShopLog, &shop);
        result.reward = Grant(*product);
        result.granted = true;
        if (product->Diamond_ReceiveNum() > 0) {
            DiamondLogArgs diamonds;
            diamonds.type = 1;
            diamonds.sourceId = 2;
            diamonds.diamondNum = product->Diamond_ReceiveNum();
            dispatcher.Notify(EventName::DiamondLog, &diamonds);
        }
        engine::Log::Info("purchase " + std::to_string(order.orderId) + " granted: product " +
                          std::to_string(order.shopId));
        if (GameManager* game = GameManager::GetCurrentInstance()) game->Report();
    }
    dispatcher.Notify(kPayResultEvent, &result);
}

}  // namespace armory
