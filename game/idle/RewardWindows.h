#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace armory {

// Which reward a reward window grants; set on each window in its layout. The numbers are what
// layouts hold: never renumber.
enum class RewardWindowType {
    AddSpeed = 0,
    GiftBox = 1,
    Offline = 2,
    AddStamina = 3,
    AddGold = 4,
    HeChengUp = 5,
    TryUseWeapon = 6,
    LoginReward = 7,
};

// "AddSpeed", "Offline", ...: how the type is written to the log.
std::string_view RewardWindowTypeName(RewardWindowType type);
// The rewarded-video placement of a window of that type; empty for the types without one.
std::string_view RewardPlacementName(RewardWindowType type);

// Base of the board's reward windows: a close button, a watch-a-video button whose reward each
// window grants in OnReward, the medium-rectangle ad above player level 2, and a close action the
// opener hands over, run once when the window goes away.
class RewardWindows : public UIBase {
public:
    // The opener's hook, run once when the window is destroyed (however it closes).
    std::function<void()> m_CloseAction;

    void ViewOut() override;
    void ViewGoBack() override;
    void OnPhoneClickBack() override;

    // Sends a "VideoLog" record.
    static void VideoLog(int showType, int obj);
    // Sends a "DiamondLog" record: type 1 gained, 2 spent.
    static void DiamondLog(int type, int sourceId, int diamondNum);
    // Adds the diamonds and describes them for the reward pop-up ("WindowsView").
    static AssetChangeArgs AddDiamonds(int diamonds);

protected:
    ARMORY_COMPONENT_ACCESS(RewardWindows);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

    // The rewarded video's answer. The base grants the boost (AddSpeed), the supply box (GiftBox), the
    // stamina video (AddStamina) and the gun trial (TryUseWeapon), each closing the window; a failed or
    // skipped video changes nothing.
    virtual void OnReward(bool success);

    // Requests the window's rewarded video; the answer reaches OnReward only while the window
    // still exists.
    void ShowRewardedVideo();
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);

    RewardWindowType m_RewardWindowType = RewardWindowType::AddSpeed;
    std::string placementName;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnReward;
    // The login reward is never offered: this button stays hidden.
    engine::Ref<engine::Button> btnRewardLogin;

private:
    void OnCloseClick(engine::Node& node);
    void OnRewardClick(engine::Node& node);
    void GrantLoginReward();
};

}  // namespace armory
