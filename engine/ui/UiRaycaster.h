#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Finds the UI under a window point (pixels, origin bottom left, like the pointer).
class UiRaycaster {
public:
    // Every enabled raycast-target graphic under the point, top first: later siblings, children
    // and canvases of higher sort order are on top. Masks cut off what lies outside them;
    // canvas groups that let the pointer through hide their subtree.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // The same into results (cleared first), reusing its memory.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
