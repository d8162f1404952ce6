#pragma once

#include "engine/math/MathTypes.h"

namespace engine {
class Canvas;
}

namespace armory {

// Screen points (window pixels from the bottom left) as local positions of a HUD element whose
// parent fills the canvas (canvas units from its centre).
class HudPlacement {
public:
    static engine::Vector3 ScreenToCanvas(const engine::Vector3& screen, const engine::Canvas* canvas);
};

}  // namespace armory
