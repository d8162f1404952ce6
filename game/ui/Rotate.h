#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace armory {

// Constant spin about the local forward axis, 60 degrees per second (shine rays, loading wheels).
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 60.0f;

    void Update() override;

    // Layouts set it; the spin rate stays fixed whatever it says.
    float speed = 0.0f;
};

}  // namespace armory
