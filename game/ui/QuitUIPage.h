#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIBase.h"

namespace armory {

// Asks before the app quits (the back key on the board). Its buttons are the children "btnQuit"
// and "btnPlayOn" of the panel; the back key is off while it is open.
class QuitUIPage : public UIBase {
public:
    static constexpr float kQuitDelaySeconds = 1.5f;

protected:
    ARMORY_COMPONENT_ACCESS(QuitUIPage);

    void OnAwake() override;
    void BeforOnDestroy() override;

private:
    void OnbtnQuitClick();
    engine::Routine QuitLater();
};

}  // namespace armory
