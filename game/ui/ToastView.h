#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace armory {

// A short notice ("Not enough coins.") on the top layer: it stays for a moment, fades out and goes
// away. It lets the pointer through. A new notice while one shows takes its place and starts the
// time again. The view manager installs Present as the ad service's toast presenter.
class ToastView : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Toast";
    // Fully visible, then fading, in real seconds (a paused game still shows its notices).
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;

    static void Present(const std::string& msg);
    // The notice on screen, or nullptr.
    static ToastView* Current();

    void Show(const std::string& msg);
    const std::string& Message() const;

    engine::Ref<engine::Text> txtMessage;
    engine::Ref<engine::CanvasGroup> group;

private:
    ARMORY_COMPONENT_ACCESS(ToastView);

    engine::TweenHandle m_Fade;
};

}  // namespace armory
