#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

class DuBoJiRotate;

// The lucky wheel: a rewarded video wins a prize drawn from the wheel table's chances, the light
// runs around the ring to it, and the prize is shown in the reward pop-up, after which the wheel
// closes. Five spins a day, 300 s apart. The back key stays with the board.
class ZhuanPanView : public UIBase {
public:
    static constexpr int kSpinsPerDay = 5;
    static constexpr int kReady = 0;
    static constexpr int kCoolingDown = 1;
    static constexpr int kDoneToday = 2;

    // Whether a spin may be taken now (spins left today and the wait over); the board's red dot.
    static bool CanSpinNow();

    void SetRewardState(int state);
    void OnZhuanPanReward(bool rewarded);
    void OnRatateCallBack(int id, int rewardType, int num);
    void ViewOut() override;
    void ViewGoBack() override;

    int RewardState() const { return m_State; }
    bool canClose = true;
    bool canShowAD = false;

    engine::Ref<engine::Text> txtTime;
    engine::Ref<DuBoJiRotate> m_DuBoJiRotate;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Button> btnBack;

protected:
    ARMORY_COMPONENT_ACCESS(ZhuanPanView);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void FillRing();
    void UpdateAvailability();
    engine::Routine CountDown(int seconds);
    void OnbtnRewardClick(engine::Node& node);
    void OnbtnBackClick(engine::Node& node);
    // Shows the paid prize; closing the pop-up closes the wheel.
    void ShowPrize();
    void SetHighlight(bool visible);

    int m_State = kReady;
    engine::RoutineId m_CountDown = 0;
};

}  // namespace armory
