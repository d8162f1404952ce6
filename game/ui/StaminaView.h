#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

// The stamina page: up to five rewarded videos a day with a growing reward, or 80 diamonds for 10
// stamina. Stamina has no cap here; the regeneration countdown stops once the cap is reached.
class StaminaView : public UIBase {
public:
    static constexpr int kVideosPerDay = 5;
    static constexpr int kDiamondPrice = 80;
    static constexpr int kDiamondStamina = 10;
    // The store learns where it was opened from: 4 is this page.
    static constexpr int kStoreFromStamina = 4;
    // From this player level on the page carries ads.
    static constexpr int kAdsAboveLevel = 5;

    // Stamina the next video gives after watched videos today; past the day's videos the text
    // still shows the first step.
    static int VideoReward(int watched);

    void UpdateShow();
    void OnReward(bool rewarded);
    void OnPhoneClickBack() override;
    void ViewOut() override;
    void ViewGoBack() override;

    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtAddNum;
    engine::Ref<engine::Text> txtNum;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Button> btnDiamond;
    // The five markers of the day's videos are this object's children.
    engine::Ref<engine::SceneObject> Grids;
    std::string black_ad;
    std::string black_btn;
    bool showAni = false;

protected:
    ARMORY_COMPONENT_ACCESS(StaminaView);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void OnbtnCloseClick(engine::Node& node);
    void OnBtnRewardClick(engine::Node& node);
    void OnbtnDiamondClick(engine::Node& node);
    void ShowReward(int num, AssetSource source) const;
};

}  // namespace armory
