#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

// The about page: the app's version, its store page and the privacy policy (both addresses are
// settings of the build and open through the platform's link opener).
class AboutUsView : public UIBase {
public:
    void OnPhoneClickBack() override;

    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Button> btnRate;
    engine::Ref<engine::Button> btnPrivacy;
    engine::Ref<engine::Button> btnClose;

protected:
    ARMORY_COMPONENT_ACCESS(AboutUsView);

    void OnAwake() override;
    void OnStart() override;
};

}  // namespace armory
