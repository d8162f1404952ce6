#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Node;
class RecyclingList;
}  // namespace engine

namespace armory {

class ShopItem;

// "ShopView": every gun of the catalogue in a horizontal list, each for gold, for diamonds or not
// on sale. A bought gun goes straight onto the board; a full board refuses before anything is
// paid. The gold price grows tenfold with each purchase in a row.
class ShopView : public UIBase {
public:
    // "IAPView" opened for want of diamonds here.
    static constexpr int kStoreFromShop = 5;

    void OnPhoneClickBack() override;
    // Buys the gun for what its row asks and refills the row.
    void OnBuyWeapon(int weaponID, ShopItem& entry);
    // The highest gun the player can afford now, 0 for none.
    static int BestAffordableWeapon();

protected:
    ARMORY_COMPONENT_ACCESS(ShopView);

    void OnAwake() override;
    void OnStart() override;

private:
    void OnRender(int index, engine::Node& cell);
    // Scrolls so that the entry stands in the middle of the list (as near as its ends allow).
    void CentreOn(int index);
    void Fill(ShopItem& entry, int weaponID);
    void BuyForDiamonds(int weaponID);
    void BuyForGold(int weaponID);
    static void Placed(int weaponID);

    engine::Ref<engine::RecyclingList> m_ScrollView;
    engine::Ref<engine::Button> btnBack;
    // Price icons: gold, diamond.
    std::vector<SpriteRef> sprites;
    // Buy-button pictures: gold, diamond, unavailable.
    std::vector<SpriteRef> btnBuySprites;
};

}  // namespace armory
