#pragma once

#include "engine/scene/Component.h"

namespace armory {

// Marks the one object that holds things kept out of sight; reachable through Instance() once it
// has woken.
class HideSceneObject : public engine::Component {
public:
    static HideSceneObject* Instance();

    void Awake() override;
};

}  // namespace armory
