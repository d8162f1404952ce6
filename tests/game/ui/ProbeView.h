#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIBase.h"

namespace armory::test {

// A view that writes every life-cycle call it gets into one shared log as "Name:Call", takes the
// back key in OnStart like the game's views, and wraps its two buttons in the press animation.
class ProbeView : public UIBase {
public:
    static std::vector<std::string>& Log();
    // Runs inside OnPhoneClickBack, after the log line (null: nothing more).
    static std::function<void(ProbeView&)>& OnBack();

    void Show(const std::any& obj) override;
    void ViewOut() override;
    void ViewGoBack() override;
    void OnPhoneClickBack() override;

    engine::Ref<engine::Button> btnA;
    engine::Ref<engine::Button> btnB;
    // Its name as the log shows it; the template root's name.
    std::string m_LogName;

    using UIBase::OpenUI;

protected:
    ARMORY_COMPONENT_ACCESS(ProbeView);

    void OnAwake() override;
    void OnBaseEnable() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void Note(const std::string& call) const;
    void Press(engine::Node& node, const std::string& action);
};

}  // namespace armory::test
