#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "game/core/Dispatcher.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

// The top bar over the merge board: gold, gold per second, diamonds and stamina. The board writes
// the counters; the bar itself opens the store and the stamina page from its buttons and plays the
// coin flight into the gold icon. It hides on "HideTopUI" until the home scene loads again.
class PermanentView : public UIBase {
public:
    static constexpr const char* kTopChild = "Top";

    // Widgets of the template; the board takes them when it is shown.
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Button> btnStamina;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtAddGold;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Text> txtStamina;
    engine::Ref<engine::Text> txtStaminaTime;
    // The gold icon the coins fly into.
    engine::Ref<engine::Image> imgCoins;
    // Where coin flights from the bar start.
    engine::Ref<engine::SceneObject> POS;
    // Template of the coin flight (a CoinAni).
    engine::ResourcePath m_CoinAni;

    // False while the store / the stamina page is open, so the buttons do not open a second one.
    bool m_IAPViewOPEN = true;
    bool m_StaminaViewOPEN = true;
    // True while the lucky wheel spins.
    bool cantClick = false;

protected:
    ARMORY_COMPONENT_ACCESS(PermanentView);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void OnbtnDiamondClick(engine::Node& node);
    void OnbtnStaminaClick(engine::Node& node);
    void ShowCoinsAni(EventRecord* record);
};

}  // namespace armory
