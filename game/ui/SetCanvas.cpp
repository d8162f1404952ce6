#include "game/ui/SetCanvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/ui/UIMgr.h"

namespace armory {

ARMORY_COMPONENT(SetCanvas) {}

void SetCanvas::Awake() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    scaler->SetMatchWidthOrHeight(aspect < UIMgr::kMatchWidthBelowAspect ? 0.0f : 1.0f);
}

}  // namespace armory
