#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
}

namespace armory {

// "NoNetPanel": the device reports no connection. Retry checks once, in the next frame, and the
// page goes when the connection is back; cancel (or the back key) just removes it. Every page
// counts once in the user model's ShowNotNetNum.
class NoNetUIPage : public UIBase {
public:
    void OnPhoneClickBack() override;
    void Update() override;

    bool Checking() const { return checking; }

    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnRetry;

protected:
    ARMORY_COMPONENT_ACCESS(NoNetUIPage);

    void OnAwake() override;
    void BeforOnDestroy() override;

private:
    void Remove();

    bool checking = false;
    float timer = 0.0f;
};

}  // namespace armory
