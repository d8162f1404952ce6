#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A screen effect of the camera on the same object: blends its picture towards grey.
class ColorCorrection : public Component {
public:
    // 1 keeps the colours, 0 is fully grey.
    float saturation = 1.0f;
};

}  // namespace engine
