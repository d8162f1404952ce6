#pragma once

#include <optional>

#include "engine/math/MathTypes.h"

namespace engine {

class SceneObject;

// Where UI elements are on screen, for the script driver and tutorials that point at them.
class UiLocator {
public:
    // The centre of the object's rect in window pixels (origin bottom left, as the pointer is
    // given); empty when the object is switched off, has no RectTransform or is on no enabled
    // canvas.
    static std::optional<Vector2> ScreenCentre(const SceneObject& object);
};

}  // namespace engine
