#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Mask;
class RectTransform;

// The UI components of one object, found in one pass over its components. Graphic, mask and
// group only when enabled; the first of each kind counts.
struct UiNodeParts {
    RectTransform* m_Rect = nullptr;
    Graphic* m_Graphic = nullptr;
    Mask* m_Mask = nullptr;
    CanvasGroup* m_Group = nullptr;

    static UiNodeParts Of(const SceneObject& object);
};

// What an element inherits from the elements above it.
struct UiNodeState {
    RectFrame m_Frame;
    bool m_Clipped = false;
    UiRect m_Clip;  // window pixels, when clipped
    float m_Alpha = 1.0f;
    bool m_BlocksRaycasts = true;
};

// Visits the UI in drawing order: root canvases by sort order, each tree depth first with
// siblings in order, active objects only. The visitor has
//   bool Visit(SceneObject&, const UiNodeParts&, const UiNodeState&)  (false skips the children)
//   void PushClip(const UiNodeState&)  before the children of a mask (the state they inherit)
//   void PopClip()                     after them
class UiTreeWalk {
public:
    template <class Visitor>
    static void Canvases(Visitor& visitor) {
        for (Canvas* canvas : Canvas::DrawOrder()) {
            if (!canvas->IsRootCanvas()) continue;
            const RectFrame frame = canvas->Frame();
            UiNodeState root;
            if (const std::optional<UiRect> area = canvas->LayoutArea()) {
                // A window wider than the layout shows nothing of the canvas beside it.
                root.m_Clipped = true;
                root.m_Clip = *area;
                visitor.PushClip(root);
                Visit(canvas->GetSceneObject(), root, &frame, visitor);
                visitor.PopClip();
            } else {
                Visit(canvas->GetSceneObject(), root, &frame, visitor);
            }
        }
    }

private:
    static UiNodeState Inherit(const UiNodeState& parent, const UiNodeParts& parts, const RectFrame& frame);

    template <class Visitor>
    static void Visit(SceneObject& object, const UiNodeState& parent, const RectFrame* ownFrame,
                      Visitor& visitor) {
        const UiNodeParts parts = UiNodeParts::Of(object);
        UiNodeState state = Inherit(
            parent, parts, ownFrame ? *ownFrame : parent.m_Frame.Child(parts.m_Rect, object.GetNode()));
        if (!visitor.Visit(object, parts, state)) return;
        const bool clips = parts.m_Mask != nullptr;
        if (clips) {
            const UiRect bounds = state.m_Frame.ScreenBounds();
            state.m_Clip = state.m_Clipped ? state.m_Clip.Intersect(bounds) : bounds;
            state.m_Clipped = true;
            visitor.PushClip(state);
        }
        const auto& children = object.Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->ActiveInHierarchy()) Visit(*children[i], state, nullptr, visitor);
        if (clips) visitor.PopClip();
    }
};

}  // namespace engine
