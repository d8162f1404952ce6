#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace armory {

// Moves an element towards MaxAdaptivePos on screens taller than the 9:16 layout, all the way
// from an aspect (height / width) of 2.22 on. Decided once, when it first runs.
class AdaptiveComponent : public engine::Component {
public:
    void Start() override;

    // Local positions.
    engine::Vector3 NormalPos{0.0f};
    engine::Vector3 MaxAdaptivePos{0.0f};
};

}  // namespace armory
