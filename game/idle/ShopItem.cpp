/*
 * Fills one shop entry from a weapon and reports presses on its buy button. Init stores the weapon
 * id and the caller's handler, then picks by shop type between a priced entry and an unavailable
 * one. ShowPrice and ShowUnavailable set the same widgets in opposite ways, so an entry can be
 * filled again when its weapon's state changes.
 */
#include "game/idle/ShopItem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtendTool.h"
#include "game/core/SoundManager.h"
#include "game/model/Weapon.h"

namespace armory {

namespace {
// The tint for a normal picture: white leaves the sprite's colours as they are, while the black
// below reduces it to its outline.
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kSilhouette{0.0f, 0.0f, 0.0f, 1.0f};

// A list shorter than expected gives an empty sprite instead of an out-of-range read.
SpriteRef Entry(const std::vector<SpriteRef>& sprites, std::size_t index) {
    return index < sprites.size() ? sprites[index] : SpriteRef();
}
}  // namespace

void ShopItem::Awake() {
    if (!btnBuy) return;
    // Bound once, but m_OnClick is read at each press, so a later Init can replace the handler
    // without adding another listener.
    btnBuy->OnClick().AddListener([this] {
        SoundManager::Instance().PlayAudio("ui_purchase");
        if (m_OnClick) m_OnClick(weapon_id, *this);
    });
}

// Both lists are read by position: entry 0 is for gold and 1 for diamonds, and buttonSprites has a
// further entry 2 for weapons that cannot be bought.
void ShopItem::Init(const Weapon& weapon, const SpriteRef& icon, const std::vector<SpriteRef>& priceIcons,
                    const std::vector<SpriteRef>& buttonSprites, OnClick onClick) {
    weapon_id = weapon.ID();
    m_OnClick = std::move(onClick);
    if (txtWeaponLevel) txtWeaponLevel->SetText("LV. " + std::to_string(weapon.Weaponlevel()));
    if (imgWeapon) {
        imgWeapon->SetSprite(icon);
        imgWeapon->GetSceneObject().SetActive(true);
    }
    if (txtWeaponName) txtWeaponName->SetText(weapon.WeaponName());
    switch (weapon.WeaponShopType()) {
        case WeaponShopType::Gold:
            ShowPrice(ExtendTool::GetFormatCoin(weapon.Buy_Gold(), 1), Entry(priceIcons, 0),
                      Entry(buttonSprites, 0));
            break;
        case WeaponShopType::Diamond:
            // The diamond price is turned into a Decimal so that both currencies go through the
            // same formatter.
            ShowPrice(ExtendTool::GetFormatCoin(Decimal(weapon.Buy_Diamond()), 1), Entry(priceIcons, 1),
                      Entry(buttonSprites, 1));
            break;
        case WeaponShopType::ShowInfo:
            ShowUnavailable(Entry(buttonSprites, 2));
            break;
        case WeaponShopType::NoThing:
            ShowUnavailable(Entry(buttonSprites, 2));
            // Must come after the real name was set above, which it overwrites; the level text
            // stays visible.
            if (txtWeaponName) txtWeaponName->SetText("???");
            if (imgWeapon) imgWeapon->SetColor(kSilhouette);
            break;
    }
}

// Switches back on everything ShowUnavailable turns off, and resets the tint in case the entry was
// a silhouette before.
void ShopItem::ShowPrice(const std::string& price, const SpriteRef& icon, const SpriteRef& button) {
    if (imgPrice) {
        imgPrice->GetSceneObject().SetActive(true);
        imgPrice->SetSprite(icon);
    }
    if (txtPrice) {
        txtPrice->GetSceneObject().SetActive(true);
        txtPrice->SetText(price);
    }
    if (btnBuy) {
        btnBuy->SetInteractable(true);
        if (auto* picture = btnBuy->GetComponent<engine::Image>()) picture->SetSprite(button);
    }
    if (imgWeapon) imgWeapon->SetColor(kWhite);
    if (imgLocked) imgLocked->SetActive(false);
}

// Leaves the weapon picture's tint alone; the NoThing case darkens it itself after this call.
void ShopItem::ShowUnavailable(const SpriteRef& button) {
    if (imgPrice) imgPrice->GetSceneObject().SetActive(false);
    if (txtPrice) txtPrice->GetSceneObject().SetActive(false);
    if (btnBuy) {
        // With the button disabled a press does not reach m_OnClick, so the shop gets no request
        // for this weapon.
        btnBuy->SetInteractable(false);
        if (auto* picture = btnBuy->GetComponent<engine::Image>()) picture->SetSprite(button);
    }
    if (imgLocked) imgLocked->SetActive(true);
}

ARMORY_COMPONENT(ShopItem) {
    fields.Add("txtWeaponName", &ShopItem::txtWeaponName);
    fields.Add("txtWeaponLevel", &ShopItem::txtWeaponLevel);
    fields.Add("txtPrice", &ShopItem::txtPrice);
    fields.Add("imgWeapon", &ShopItem::imgWeapon);
    fields.Add("imgPrice", &ShopItem::imgPrice);
    fields.Add("imgLocked", &ShopItem::imgLocked);
    fields.Add("btnBuy", &ShopItem::btnBuy);
}

}  // namespace armory
