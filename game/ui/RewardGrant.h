#pragma once

#include "game/core/EventArgs.h"

namespace engine {
class SceneObject;
}

namespace armory {

// What every meta reward shares: diamonds with their log record, the reward pop-up and the coin
// flight into the top bar.
class RewardGrant {
public:
    // Adds the diamonds, sends their "DiamondLog" (gained, from sourceId) and returns the record
    // the pop-up shows.
    static AssetChangeArgs Diamonds(int num, int sourceId);
    // Opens "WindowsView" with the record; layer null: the manager's m_Second, above the view that
    // granted the reward.
    static void ShowPopUp(const AssetChangeArgs& record, engine::SceneObject* layer = nullptr);
    // The "VideoLog" record of a rewarded video: showType 1 offered, 2 asked for, 3 granted; obj
    // names the offer.
    static void VideoLog(int showType, int obj);
    // "ShowCoinsAni" from the middle of the top bar.
    static void ShowCoinsAni();
};

}  // namespace armory
