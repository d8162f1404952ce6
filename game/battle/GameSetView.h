#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/ui/SetView.h"

namespace engine {
class Button;
}

namespace armory {

// The settings page over the running battle (which goes on meanwhile): the home page's switches
// and sensitivity, and the ways out of the level, home or a replay at a Play's stamina. It closes
// when the level is decided.
class GameSetView : public SetView {
public:
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnReplay;

protected:
    ARMORY_COMPONENT_ACCESS(GameSetView);

    void OnAwake() override;
    void BeforOnDestroy() override;
    // The running level aims with it from the next drag on.
    void ApplySensitivity() override;

private:
    void OnbtnHomeClick();
    void OnbtnReplayClick();
};

}  // namespace armory
