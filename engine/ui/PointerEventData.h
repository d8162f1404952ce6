#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Graphic;

// One graphic under the pointer.
struct RaycastResult {
    Ref<Graphic> m_Graphic;
    Ref<SceneObject> m_Object;
};

// What pointer handlers are told. Positions are window pixels, origin bottom left.
struct PointerEventData {
    Vector2 m_Position{0.0f};
    Vector2 m_Delta{0.0f};  // since the last frame
    Vector2 m_PressPosition{0.0f};
    // The object that took the press (its down or click handler), empty once a drag of
    // another object took over.
    Ref<SceneObject> m_PointerPress;
    // The top-most object under the pointer when it went down, handler or not.
    Ref<SceneObject> m_RawPointerPress;
    // The object receiving the drag, found when the pointer went down.
    Ref<SceneObject> m_PointerDrag;
    bool m_Dragging = false;
    bool m_EligibleForClick = false;
    // Everything under the pointer at the last press or release, top first.
    std::vector<RaycastResult> m_Results;
};

}  // namespace engine
