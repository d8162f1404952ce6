/*
 * Awake hands the CanvasScaler on its own object to UIMgr and does nothing without one.
 */
#include "game/ui/SetCanvas.h"

#include "engine/ui/CanvasScaler.h"
#include "game/ui/UIMgr.h"

namespace armory {

ARMORY_COMPONENT(SetCanvas) {}

void SetCanvas::Awake() {
    if (engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>()) UIMgr::FitScalerToScreen(*scaler);
}

}  // namespace armory
