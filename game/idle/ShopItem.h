#pragma once

#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/EventArgs.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

class Weapon;

// One row of the gun shop: the gun's icon, name and level, and its buy button with the price in
// gold or diamonds, or a lock for the guns the shop does not sell.
class ShopItem : public engine::Component {
public:
    using OnClick = std::function<void(int weaponId, ShopItem& entry)>;

    // priceIcons: gold, diamond. buttonSprites: gold, diamond, unavailable.
    void Init(const Weapon& weapon, const SpriteRef& icon, const std::vector<SpriteRef>& priceIcons,
              const std::vector<SpriteRef>& buttonSprites, OnClick onClick);

    int weapon_id = 0;

    void Awake() override;

private:
    ARMORY_COMPONENT_ACCESS(ShopItem);

    void ShowPrice(const std::string& price, const SpriteRef& icon, const SpriteRef& button);
    void ShowUnavailable(const SpriteRef& button);

    OnClick m_OnClick;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<engine::Text> txtWeaponLevel;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Image> imgWeapon;
    engine::Ref<engine::Image> imgPrice;
    engine::Ref<engine::SceneObject> imgLocked;
    engine::Ref<engine::Button> btnBuy;
};

}  // namespace armory
