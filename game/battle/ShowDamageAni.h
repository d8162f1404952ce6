#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace armory {

// A floating damage number (pool "ShowDamage"): it flies out from under the crosshair in a
// random direction, fades and goes back to its pool after 1.3 s.
class ShowDamageAni : public engine::Component {
public:
    static constexpr const char* kPoolName = "ShowDamage";
    static constexpr float kFlightDistance = 140.0f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.8f;

    // The number shown is within 10 % of damage.
    void Show(int damage, const engine::Color& colour);

    engine::Ref<engine::Text> txtShowDamage;
    // Spread of the flight directions.
    float dis = 1.0f;

private:
    ARMORY_COMPONENT_ACCESS(ShowDamageAni);

    engine::Color temp;
};

}  // namespace armory
