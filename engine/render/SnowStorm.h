#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A screen effect of the camera on the same object: driving snow over its picture, on while
// the component is enabled.
class SnowStorm : public Component {
public:
    // How much of the picture the flakes cover, 0..1.
    float density = 0.5f;
};

}  // namespace engine
