#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace armory {

// Fits the canvas scaler on the same object to the screen when created, by the view manager's
// rule: match the width on screens narrower than 9:16, the height otherwise. For canvases the
// manager does not own (battle overlays, the result screen's own canvas).
class SetCanvas : public engine::Component {
public:
    void Awake() override;
};

}  // namespace armory
