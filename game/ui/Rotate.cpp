#include "game/ui/Rotate.h"

#include "engine/time/Time.h"

namespace armory {

ARMORY_COMPONENT(Rotate) {
    fields.Add("speed", &Rotate::speed);
}

void Rotate::Update() {
    engine::Node& node = GetNode();
    const float degrees = engine::Time::DeltaTime() * kDegreesPerSecond;
    node.SetLocalRotation(node.LocalRotation() *
                          glm::angleAxis(glm::radians(degrees), engine::Vector3(0, 0, 1)));
}

}  // namespace armory
