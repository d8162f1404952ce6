#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace armory {

// The trash can on the board ("btnDelete"): a small animator with the trigger "Open" and the
// booleans "Close" and "Idle". The board writes the parameters; the can works out its state from
// them once a frame, so the parameters of one call are all in place before it moves. Open, the lid
// picture shows and the can swells a little; closed, it shrinks back.
class Lajitong : public engine::Component {
public:
    static constexpr float kOpenScale = 1.15f;
    static constexpr float kMoveSeconds = 0.15f;

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsOpen() const { return m_IsOpen; }

    void Start() override;
    void Update() override;

    // The pictures of the open and the closed can; either may be missing.
    engine::Ref<engine::Image> imgOpen;
    engine::Ref<engine::Image> imgClose;

private:
    ARMORY_COMPONENT_ACCESS(Lajitong);

    void Show(bool open);

    bool m_OpenTrigger = false;
    bool m_Close = true;
    bool m_Idle = true;
    bool m_IsOpen = false;
};

}  // namespace armory
