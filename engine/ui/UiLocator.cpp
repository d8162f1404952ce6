/*
 * Finds where an object's rect is on screen, provided the object is active and its outermost
 * canvas is enabled.
 */
#include "engine/ui/UiLocator.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> UiLocator::ScreenCentre(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const Canvas* top = nullptr;
    // Runs on to the root, so the last canvas found is the outermost.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>()) top = canvas;
    if (!top || !top->Enabled()) return std::nullopt;
    return rect->Frame().ScreenCenter();
}

}  // namespace engine
