#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

class FullScreenAdOverlay;

// The look of a full-screen ad: a dark panel over the whole screen that takes every touch, the ad's
// placeholder art, the seconds left, and the close button "btnCloseAd", which takes the ad down
// (early, without a reward, while the countdown runs).
class AdOverlayView : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/AdOverlay";

    // Puts the look onto the ad's object; nullptr (logged) when the template is missing.
    static AdOverlayView* AttachTo(FullScreenAdOverlay& overlay);

    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<engine::Button> btnCloseAd;

private:
    ARMORY_COMPONENT_ACCESS(AdOverlayView);

    void RefreshCountdown();

    engine::Ref<FullScreenAdOverlay> m_Overlay;
    int m_ShownSeconds = -1;
};

}  // namespace armory
