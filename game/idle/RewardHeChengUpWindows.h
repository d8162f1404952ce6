#pragma once

#include <any>
#include <functional>

#include "engine/core/Ref.h"
#include "game/idle/RewardWindows.h"

namespace engine {
class Button;
class Image;
class Node;
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

// "RewardHeChengUpWindows": after a qualifying merge, a rewarded video lifts the merged gun two
// more levels. It cannot be declined in its first 1.5 s; accepting or declining sets how many
// merges and seconds the next offer waits for.
class RewardHeChengUpWindows : public RewardWindows {
public:
    static constexpr float kCloseDelaySeconds = 1.5f;
    // Pacing after an accepted offer, then after a declined one: merges and seconds to wait.
    static constexpr int kAcceptedMerges = 5;
    static constexpr float kAcceptedSeconds = 60.0f;
    static constexpr int kDeclinedMerges = 2;
    static constexpr float kDeclinedSeconds = 180.0f;

    // obj is a HeChengUpArgs.
    void Show(const std::any& obj) override;
    void OnPhoneClickBack() override;

protected:
    ARMORY_COMPONENT_ACCESS(RewardHeChengUpWindows);

    void OnAwake() override;
    void OnStart() override;
    void OnReward(bool success) override;

private:
    void OnDeclineClick(engine::Node& node);
    void OnOKClick(engine::Node& node);
    static void Pace(int merges, float seconds);

    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::SceneObject> Selected;
    engine::Ref<engine::SceneObject> OK;
    engine::Ref<engine::Image> imgCurrentWeapon;
    engine::Ref<engine::Image> imgNextWeapon;
    engine::Ref<engine::Image> imgNextWeapon2;
    engine::Ref<engine::Text> txtCurrentWeapon;
    engine::Ref<engine::Text> txtNextWeapon;
    engine::Ref<engine::Text> txtNextWeapon2;
    std::function<void()> action;
};

}  // namespace armory
