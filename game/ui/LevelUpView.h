#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Decimal.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

// The pop-up of a new player level: the level's diamonds and the larger of five minutes of the
// board's gold and 10000 gold per diamond; three times both after a rewarded video. The back key
// closes it without a reward. An opened pop-up is noted in the store until the player answers it,
// so one that a restart or a dying app took away comes back at the board's next start.
class LevelUpView : public UIBase {
public:
    static constexpr int kGoldSecondsWorth = 5 * 60;
    static constexpr int kGoldPerDiamond = 10000;
    static constexpr int kVideoFactor = 3;
    // From this player level on the pop-up carries ads.
    static constexpr int kAdsAboveLevel = 5;

    static constexpr const char* kPendingKey = "LevelUp_Pending";
    // A level-up pop-up was opened and never answered.
    static bool Pending();

    Decimal GetRewardCoinNum() const;
    void OnPhoneClickBack() override;
    void Close() override;

    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Text> txtLevelUp;
    engine::Ref<engine::Button> btnRewardClaim;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnClose;

protected:
    ARMORY_COMPONENT_ACCESS(LevelUpView);

    void OnAwake() override;
    void OnBaseEnable() override;
    void OnStart() override;

private:
    // Claim and close: the single reward, then an interstitial for the higher levels.
    void OnbtnClaimClick(engine::Node& node);
    void OnbtnRewardClaimClick(engine::Node& node);
    void Grant(int factor) const;
};

}  // namespace armory
