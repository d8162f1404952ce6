#pragma once

#include "engine/core/Ref.h"
#include "game/idle/RewardWindows.h"

namespace engine {
class Button;
class Node;
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

// "Window_AddSpeed": the x3 speed boost for a rewarded video or 10 diamonds, up to five boosts a
// day; the fifth unlocks a one-time gift of guns. The window stays open after a boost so the
// player can stack more; the board plays its boost effects once the window closes.
class RewardAddSpeedWindows : public RewardWindows {
public:
    static constexpr const char* kViewName = "Window_AddSpeed";
    static constexpr int kDiamondPrice = 10;
    static constexpr int kBoostsPerDay = 5;

    static constexpr const char* kTxtDes =
        "Increase your <color=#04E9F5>revenue x3</color> for <color=yellow>150s</color>";
    static constexpr const char* kTxtComeBack = "Come back tomorrow";

    // Pips shown, claim button and the reward / diamond buttons for today's boosts.
    void UpdateNum();

    void Update() override;

protected:
    ARMORY_COMPONENT_ACCESS(RewardAddSpeedWindows);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;
    void OnReward(bool success) override;

private:
    void OnSpeedRewardClick(engine::Node& node);
    void OnDiamondClick(engine::Node& node);
    void OnClaimClick(engine::Node& node);
    // One boost granted, by video or diamonds.
    void GrantBoost();
    void ShowAcceleratedTime(bool shown);

    engine::Ref<engine::Button> btnCliam;
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::SceneObject> imgNoReward;
    engine::Ref<engine::SceneObject> imgRewarded;
    engine::Ref<engine::SceneObject> imgDesBg;
    engine::Ref<engine::Text> txtAcceleratedTime;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtOK;
    // One child per boost of the day.
    engine::Ref<engine::SceneObject> tran_Nums;
    // A boost was started from this window: the board plays its effects once the window goes.
    bool m_ShowAcceleratedTime = false;
};

}  // namespace armory
