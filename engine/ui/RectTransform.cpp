/*
 * Stores the layout values and derives the frame from them when asked, so the setters have no
 * cached result to update. FrameOf first finds the top canvas; FrameBelow then climbs to it and
 * lays out one level after another on the way back to the object.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// A null top matches no object, so the climb then ends at the object without a parent and starts
// from a default frame.
RectFrame FrameBelow(const SceneObject& object, const SceneObject* top) {
    if (&object == top) return top->GetComponent<Canvas>()->Frame();
    const SceneObject* parent = object.Parent();
    const RectFrame parentFrame = parent ? FrameBelow(*parent, top) : RectFrame{};
    return parentFrame.Child(object.GetComponent<RectTransform>(), object.GetNode());
}

}  // namespace

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    m_AnchorMin = anchor;
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    m_AnchorMax = anchor;
}

void RectTransform::SetPivot(const Vector2& pivot) {
    m_Pivot = pivot;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    m_AnchoredPosition = position;
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    m_SizeDelta = size;
}

RectFrame RectTransform::Frame() const {
    return FrameOf(GetSceneObject());
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(const Vector2& screenPoint) const {
    const std::optional<Affine2> toLocal = Frame().m_ToScreen.Inverse();
    if (!toLocal) return std::nullopt;
    return toLocal->Apply(screenPoint);
}

RectFrame RectTransform::FrameOf(const SceneObject& object) {
    // The outermost canvas owns the tree; canvases inside it are laid out like any element.
    const SceneObject* top = nullptr;
    // Does not stop at the first canvas: each one found higher up replaces the last.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o->GetComponent<Canvas>()) top = o;
    return FrameBelow(object, top);
}

}  // namespace engine
