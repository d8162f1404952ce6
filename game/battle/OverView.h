#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/EventArgs.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

class BezierDrawLine;

// The result screen. A win shows the statistics, the gold earned and, once the safe box is
// unlocked, the diamonds flying into it; on even levels a video doubles as 5 more diamonds. A loss
// cracks the screen and may offer a better gun for one try. The level just played decides every
// rule (the game over has already moved on to the next level).
class OverView : public UIBase {
public:
    static constexpr int kVideoDiamonds = 5;
    static constexpr int kRateLevel = 10009;
    static constexpr int kMaxTrialOffers = 4;
    static constexpr float kTrialCooldownAfterTry = 300.0f;
    static constexpr float kTrialCooldownAfterOffer = 120.0f;

    // An OverArgs.
    void Show(const std::any& obj) override;
    void ViewOut() override;
    void ViewGoBack() override;
    void OKNext();

    engine::Ref<engine::SceneObject> go_Win;
    engine::Ref<engine::SceneObject> go_Lose;
    engine::Ref<engine::SceneObject> Ani;
    engine::Ref<engine::SceneObject> HasBox;
    engine::Ref<engine::SceneObject> NoBox;
    engine::Ref<engine::Button> Go_Box;
    engine::Ref<engine::SceneObject> m_DiamondAni;
    engine::Ref<engine::SceneObject> m_DiamondFullAni;
    engine::Ref<engine::SceneObject> m_FullGo;
    engine::Ref<engine::Text> txtBoxDiamondNum;
    engine::Ref<engine::Button> btnRewardDiamond_HasBox;
    engine::Ref<engine::Button> btnRewardDiamond_NoBox;
    engine::Ref<engine::Button> btnNoThank_HasBox;
    engine::Ref<engine::Button> btnNoThank_NoBox;
    engine::Ref<engine::Button> btnWinBack_HasBox;
    engine::Ref<engine::Button> btnWinBack_NoBox;
    engine::Ref<engine::SceneObject> TyeUse;
    engine::Ref<engine::SceneObject> NoTyeUse;
    engine::Ref<engine::Image> imgWeapon;
    engine::Ref<engine::Text> txtWeaponInfo;
    engine::Ref<engine::Button> btnTryUseWeapon;
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnBack2;

    OverArgs m_OverArgs;
    // The trial offer was shown.
    bool setCD = false;

protected:
    ARMORY_COMPONENT_ACCESS(OverView);

    void OnAwake() override;
    void BeforOnDestroy() override;

private:
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::Routine Counter(float delay);
    void DiamondAnimation();
    void OnLastDiamond();
    void OnBoxClick();
    void OnbtnReplayClick();
    void Leave();
    void OnRewardDiamondClick();
    void OnTryUseWeaponClick();
    void OnVictoryReward();
    void PrepareReward(const engine::Ref<engine::Button>& button) const;
    bool OfferTrial();
    void SetStatistics(bool isWin);
    bool EvenLevel() const { return m_OverArgs.levelID % 2 == 0; }
    // Where this screen's pop-ups open: above it.
    engine::SceneObject* PopUpLayer() const;
    UIBase* OpenSafeBox(int panel);

    std::vector<engine::Ref<engine::Text>> Texts(const char* name) const;
    std::vector<engine::Ref<BezierDrawLine>> m_BezierDrawLines;
    // The video button was showing when another view covered the screen.
    bool m_RewardShownBeforeCover = false;
    bool m_BoxClickable = false;
};

}  // namespace armory
