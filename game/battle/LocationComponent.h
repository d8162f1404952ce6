#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace armory {

class LocationIndicator;

// On each enemy body: announces the enemy to the HUD, which gives it an off-screen arrow, and
// tells the arrow whether the enemy is on the screen of the arrow's camera.
class LocationComponent : public engine::Component {
public:
    // The enemy's death: its arrow goes.
    void Destroy();

    engine::Ref<LocationIndicator> m_LocationIndicator;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ARMORY_COMPONENT_ACCESS(LocationComponent);

    // Unknown until the first check, so the first frame always tells the arrow.
    int m_Visible = -1;
};

}  // namespace armory
