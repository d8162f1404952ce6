#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace armory {

// A reload control of its own for battle layouts that place one: its child "RoloadButton"
// reloads the player's gun.
class BattleUILogic : public engine::Component {
public:
    static constexpr const char* kButtonName = "RoloadButton";

    void Start() override;
    void OnDestroy() override;

private:
    ARMORY_COMPONENT_ACCESS(BattleUILogic);

    engine::Ref<engine::Button> m_ReloadButton;
};

}  // namespace armory
