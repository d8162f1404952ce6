#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace armory {

// Constant spin about the local forward axis, 60 degrees per second (shine rays, loading wheels).
// It turns 30 times a second, not every frame: the spin looks the same, and a software-rendered
// window redraws the area under it half as often.
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 60.0f;
    static constexpr float kTurnsPerSecond = 30.0f;

    void Update() override;

    // Layouts set it; the spin rate stays fixed whatever it says.
    float speed = 0.0f;

private:
    float m_PendingSeconds = 0.0f;  // time not yet turned
};

}  // namespace armory
