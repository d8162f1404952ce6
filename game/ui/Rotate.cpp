#include "game/ui/Rotate.h"

#include "engine/time/Time.h"

namespace armory {

ARMORY_COMPONENT(Rotate) {
    fields.Add("speed", &Rotate::speed);
}

void Rotate::Update() {
    m_PendingSeconds += engine::Time::DeltaTime();
    // A little slack so that two 1/60 s frames make a turn despite float rounding.
    constexpr float kSlack = 1e-4f;
    if (m_PendingSeconds + kSlack < 1.0f / kTurnsPerSecond) return;
    const float degrees = m_PendingSeconds * kDegreesPerSecond;
    m_PendingSeconds = 0.0f;
    engine::Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() *
                          glm::angleAxis(glm::radians(degrees), engine::Vector3(0, 0, 1)));
}

}  // namespace armory
