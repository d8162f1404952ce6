#pragma once

#include <any>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace armory {

// "ReminderWindow": shown on the board after lost levels, it offers a speed boost or a supply box
// for a rewarded video. A supply box from here does not count toward the daily limit.
class ReminderWindow : public UIBase {
public:
    static constexpr int kSpeed = 0;
    static constexpr int kBox = 1;

    // obj is an int: kSpeed or kBox; any other value shows nothing.
    void Show(const std::any& obj) override;
    // The window does not take the back key.
    void OnPhoneClickBack() override {}

    int showType = -1;

protected:
    ARMORY_COMPONENT_ACCESS(ReminderWindow);

    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void OnCloseClick(engine::Node& node);
    void OnOKClick(engine::Node& node);
    void OnReward(bool success);
    // The "VideoLog" object of the offer shown.
    int LogObject() const;

    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    std::string placementName;
    bool m_ShowAcceleratedTime = false;
};

}  // namespace armory
