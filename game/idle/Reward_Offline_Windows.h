#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "game/core/Decimal.h"
#include "game/idle/RewardWindows.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace armory {

// "Window_Offline": what the board earned while the app was away. Closing it pays the plain
// amount; a rewarded video or 5 diamonds triple it. Whatever the way out, the amount is paid
// once, when the window is destroyed (after the opener's close action).
class Reward_Offline_Windows : public RewardWindows {
public:
    static constexpr const char* kViewName = "Window_Offline";
    static constexpr int kRewardMultiple = 3;
    static constexpr int kDiamondPrice = 5;

    // obj is the gold earned (a Decimal).
    void Show(const std::any& obj) override;
    void ViewOut() override;
    void ViewGoBack() override;

    // What will be paid, and what a video or the diamonds turn it into.
    const Decimal& GoldNum() const { return goldNum; }
    const Decimal& GoldRewardNum() const { return goldRewardNum; }

protected:
    ARMORY_COMPONENT_ACCESS(Reward_Offline_Windows);

    void OnAwake() override;
    void BeforOnDestroy() override;
    void OnReward(bool success) override;

private:
    void OnDiamondClick(engine::Node& node);

    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Text> txtNum;
    engine::Ref<engine::Text> txtRewardNum;
    Decimal goldNum;
    Decimal goldRewardNum;
};

}  // namespace armory
