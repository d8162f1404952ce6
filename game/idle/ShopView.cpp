/*
 * Lists the guns in a recycled horizontal list and turns a click on a row into a paid gun on the
 * board. List positions count from 0 and gun IDs from 1, so index i stands for gun i + 1. A click
 * goes through OnBuyWeapon, which asks for room on the board before the payment in the gun's own
 * currency; a paid purchase is announced through the dispatcher, and the row is then filled again
 * from the models. The fill callback is installed in OnAwake, ahead of the item count given in
 * OnStart.
 */
#include "game/idle/ShopView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "game/ads/SDKMgr.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/idle/RewardWindows.h"
#include "game/idle/ShopItem.h"
#include "game/model/PlayerModel.h"
#include "game/model/Weapon.h"
#include "game/model/WeaponModel.h"
#include "game/ui/WeaponSprites.h"

namespace armory {

namespace {
constexpr int kDiamondSourceShop = 4;
}  // namespace

void ShopView::OnAwake() {
    UIBase::OnAwake();
    if (m_ScrollView)
        m_ScrollView->SetFillCallback([this](int index, engine::Node& cell) { OnRender(index, cell); });
    if (btnBack)
        RegBtnClick(*btnBack, [this](engine::Node& node) {
            PlayBtnClickSound("ui_button");
            ClickScaleAni(node, [this] { Close(); });
        });
}

void ShopView::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
    if (!m_ScrollView) return;
    const int count = WeaponModel::Instance().WeaponCount();
    // The count has to be set before CentreOn runs, since the scroll range is computed from
    // TotalCount.
    m_ScrollView->SetTotalCount(count);
    // Opens on the best gun the player can buy now, in the middle of the list.
    if (const int best = BestAffordableWeapon(); best > 0) CentreOn(best - 1);
}

void ShopView::CentreOn(int index) {
    const float width = engine::RectTransform::FrameOf(m_ScrollView->GetSceneObject()).m_Rect.Width();
    const float stride = m_ScrollView->CellSize().x + m_ScrollView->Spacing();
    // A row of n cells has n - 1 gaps, so one spacing comes off the end.
    const float content = static_cast<float>(m_ScrollView->TotalCount()) * stride - m_ScrollView->Spacing();
    const float range = content - width;
    // A list that fits its rectangle does not scroll.
    if (range <= 0.0f) return;
    // Distance from the list's start that puts the cell's middle at the view's middle. With cells
    // of 200, spacing 20, ten guns and a view of 800, the range is 2180 - 800 = 1380, and index 5
    // gives 1100 - 300 = 800, a fraction of about 0.58. Entries near the ends give fractions below
    // 0 or above 1, which go to ScrollTo as they are.
    const float offset = static_cast<float>(index) * stride - (width - m_ScrollView->CellSize().x) * 0.5f;
    m_ScrollView->ScrollTo(offset / range);
}

void ShopView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

int ShopView::BestAffordableWeapon() {
    const PlayerModel& player = PlayerModel::Instance();
    int best = 0;
    // A later match replaces an earlier one, so the result is the last affordable gun in list
    // order. Gold and diamond guns compete on position alone, and guns of another shop type are
    // passed over.
    for (const Weapon& weapon : WeaponModel::Instance().WeaponList()) {
        const bool affordable =
            (weapon.WeaponShopType() == WeaponShopType::Gold && player.Gold() >= weapon.Buy_Gold()) ||
            (weapon.WeaponShopType() == WeaponShopType::Diamond && player.Diamond() >= weapon.Buy_Diamond());
        if (affordable) best = weapon.ID();
    }
    return best;
}

void ShopView::OnRender(int index, engine::Node& cell) {
    if (auto* entry = cell.Owner().GetComponent<ShopItem>()) Fill(*entry, index + 1);
}

void ShopView::Fill(ShopItem& entry, int weaponID) {
    // The row gets a callback bound to this window, and passes back its own ID and itself so that
    // OnBuyWeapon can refill that row.
    entry.Init(WeaponModel::Instance().GetWeaponById(weaponID), GetWeaponSprite(weaponID), sprites,
               btnBuySprites, [this](int id, ShopItem& row) { OnBuyWeapon(id, row); });
}

void ShopView::OnBuyWeapon(int weaponID, ShopItem& entry) {
    if (!GameManager::Instance().CanBuyWeapon()) {
        SDKMgr::ShowToast("No more position!");
        return;
    }
    switch (WeaponModel::Instance().GetWeaponById(weaponID).WeaponShopType()) {
        case WeaponShopType::Diamond:
            BuyForDiamonds(weaponID);
            break;
        case WeaponShopType::Gold:
            BuyForGold(weaponID);
            break;
        default:
            break;
    }
    // Also reached after a payment that failed; only the full board returns without a refill.
    Fill(entry, weaponID);
}

void ShopView::BuyForDiamonds(int weaponID) {
    Weapon& weapon = WeaponModel::Instance().GetWeaponById(weaponID);
    const int price = weapon.Buy_Diamond();
    // GetDiamond checks and pays in one step: on false nothing was taken, and the store opens
    // instead.
    if (!PlayerModel::Instance().GetDiamond(price)) {
        if (UIBase* store = OpenUI("IAPView")) store->Show(std::any(kStoreFromShop));
        return;
    }
    RewardWindows::DiamondLog(2, kDiamondSourceShop, price);
    Placed(weaponID);
    weapon.UpdateBuyDiamond();
}

void ShopView::BuyForGold(int weaponID) {
    Weapon& weapon = WeaponModel::Instance().GetWeaponById(weaponID);
    // The next price is worked out before any gold is taken: one that no amount can reach would
    // leave the gun unsellable at a saturated price.
    const Decimal next =
        Decimal::Truncate(weapon.Buy_Gold() * PriceFactor(10.0f, weapon.Buy_Time_ByGold() + 1));
    // The order of the two tests matters: GetGold takes the gold as it answers, so the price limit
    // must be ruled out first. Both refusals show the same message.
    if (next >= Decimal::MaxValue() || !PlayerModel::Instance().GetGold(weapon.Buy_Gold())) {
        SDKMgr::ShowToast("Not enough coins.");
        return;
    }
    // Logged before OnShopGoldPurchase, so the entry holds the price and count as they stood at
    // payment.
    Logw::Log("shop gold " + weapon.Buy_Gold().ToString() + " " + std::to_string(weapon.Buy_Time_ByGold()));
    weapon.OnShopGoldPurchase();
    Placed(weaponID);
}

void ShopView::Placed(int weaponID) {
    Dispatcher::Param param;
    param.intValue = weaponID;
    // Listeners receive a pointer to a local, valid only until Notify returns.
    Dispatcher::getInstance().Notify(EventName::UI_ShopBuyWeapon, &param);
}

ARMORY_COMPONENT(ShopView) {
    fields.Include<UIBase>();
    fields.Add("m_ScrollView", &ShopView::m_ScrollView);
    fields.Add("btnBack", &ShopView::btnBack);
    fields.Add("sprites", &ShopView::sprites);
    fields.Add("btnBuySprites", &ShopView::btnBuySprites);
}

}  // namespace armory
