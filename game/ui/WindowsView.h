#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

// The reward pop-up ("WindowsView", "WindowsView_Box"): one kind of reward with its amount and a
// Claim button. It grants nothing itself; the opener has granted the reward already or does it in
// closeAction. Claim refreshes the displays the reward touches, runs closeAction and closes.
// The back key does nothing while it is open.
//
// Widgets are found by name below the panel UI: btnClaim, txtNum, the pictures imgCoins,
// imgRewardBox, imgRewardDiamond, imgRewardTili, every imgRewardQiang (the gun pictures, in
// order) and imgRewardGift with "Reward_Diamond/txtDiamond" and "Reward_Stemina/txtStemina".
class WindowsView : public UIBase {
public:
    // A box reward always reads "X 6".
    static constexpr int kBoxRewardCount = 6;

    // obj is an AssetChangeArgs.
    void Show(const std::any& obj) override;

    AssetChangeArgs m_AssetChangeArgs;

protected:
    ARMORY_COMPONENT_ACCESS(WindowsView);

    void OnAwake() override;
    void OnStart() override;

private:
    void OnClaimClick();
    // Hides every reward picture but this one (none for nullptr).
    void ShowOnly(engine::SceneObject* picture);

    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Image> imgCoins;
    engine::Ref<engine::Image> imgRewardBox;
    engine::Ref<engine::Image> imgRewardDiamond;
    engine::Ref<engine::Image> imgRewardTili;
    std::vector<engine::Ref<engine::Image>> imgRewardQiang;
    engine::Ref<engine::SceneObject> imgRewardGift;
    engine::Ref<engine::Text> txtNum;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Text> txtStemina;
};

}  // namespace armory
