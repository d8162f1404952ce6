#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/EventArgs.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Node;
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

// "NewWeaponWindow": a merge reached a level never reached before. The two merged guns fly
// together, the new one is revealed with its stats, and a rewarded video pays 5 diamonds. The
// opener's close action runs when the window goes, however it closes.
class NewWeaponWindow : public UIBase {
public:
    static constexpr int kVideoDiamonds = 5;
    // Levels above this one ask for an interstitial when the window is closed.
    static constexpr int kInterstitialAboveLevel = 6;

    // obj is a NewWeaponArgs.
    void Show(const std::any& obj) override;
    void ViewOut() override;
    void ViewGoBack() override;
    void OnPhoneClickBack() override;

    int intWeaponId = 0;
    std::function<void()> m_CloseAction;

protected:
    ARMORY_COMPONENT_ACCESS(NewWeaponWindow);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void OnBackClick(engine::Node& node);
    void OnRewardAdClick(engine::Node& node);
    void OnReward(bool success);
    engine::Routine Reveal();

    engine::Ref<engine::SceneObject> View;
    engine::Ref<engine::SceneObject> Effect;
    engine::Ref<engine::SceneObject> Effect_compose02;
    engine::Ref<engine::Image> imgLift;
    engine::Ref<engine::Image> imgRight;
    engine::Ref<engine::Image> imgHeWeapon;
    engine::Ref<engine::Image> imgWeapon;
    engine::Ref<engine::Image> imgWeaponType;
    engine::Ref<engine::Text> txt_m_Damage;
    engine::Ref<engine::Text> txt_m_Magazine;
    engine::Ref<engine::Text> txt_m_FireRate;
    engine::Ref<engine::Text> txt_m_Recoil;
    engine::Ref<engine::Image> img_m_Damage;
    engine::Ref<engine::Image> img_m_Magazine;
    engine::Ref<engine::Image> img_m_FireRate;
    engine::Ref<engine::Image> img_m_Recoil;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<engine::Text> txtWeaponID;
    engine::Ref<engine::Text> txtWeaponLevel;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnRewardAd;
    // Handgun, submachine gun, rifle, shotgun.
    std::vector<SpriteRef> weaponTypes;
};

}  // namespace armory
