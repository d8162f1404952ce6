#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

// The diamond bank in one of five panels, by the box state it is opened with: 1 introduction,
// 2 still filling, 3 openable, 4 full and vanishing, 5 vanished with a last chance. Opening the box
// pays its diamonds; a vanished box is gone once its panel closes, however it closes.
class SafeBoxView : public UIBase {
public:
    // The opener's panel, an int.
    void Show(const std::any& obj) override;
    // result true opens the box (once: an opened box is locked until a win unlocks it again).
    void PayCallBack(bool result, const std::any& gameExt = {});
    void OnPhoneClickBack() override;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::SceneObject> m_FristShow;
    engine::Ref<engine::Button> btnFristShowOK;
    engine::Ref<engine::Image> imgJindu_Frist;
    engine::Ref<engine::Text> txtDiamondJindu_Frist;
    engine::Ref<engine::SceneObject> m_DontShop;
    engine::Ref<engine::Button> btnDontShopOK;
    engine::Ref<engine::Image> imgJindu_Dont;
    engine::Ref<engine::Text> txtDiamondJindu_Dont;
    engine::Ref<engine::SceneObject> m_CanShop;
    engine::Ref<engine::Button> btnCanShopOpen;
    engine::Ref<engine::SceneObject> m_Alled;
    engine::Ref<engine::Button> btnAlledOpen;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::SceneObject> m_LastTime;
    engine::Ref<engine::Button> btnLastTimeOpen;
    engine::Ref<engine::Button> btnLoseDiamond;

    // Run when the view is destroyed; set by the opener.
    std::function<void()> closeAction;
    int showTyep = 0;
    // Which panel the box was opened from: 1 openable, 2 full, 3 vanished.
    int state = 0;

protected:
    ARMORY_COMPONENT_ACCESS(SafeBoxView);

    void OnAwake() override;
    void BeforOnDestroy() override;

private:
    void ClickAudio();
    void OnbtnCloseClick(engine::Node& node);
    void OnOpenClick(engine::Node& node, int fromState);
    void ShowProgress(engine::Image* bar, engine::Text* text) const;
    engine::Routine VanishCountdown();

    // Every text below the panel named "txtDiamond".
    std::vector<engine::Ref<engine::Text>> txtDiamond;
    engine::RoutineId m_Countdown = 0;
};

}  // namespace armory
