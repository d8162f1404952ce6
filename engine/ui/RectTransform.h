#pragma once

#include <array>
#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where a UI element sits in its parent rectangle: anchors and pivot are fractions of the
// parent (0..1), the anchored position is the pivot's offset from the anchors and the size
// delta is what the element adds to the anchors' span. Units are canvas units; the canvas at
// the top of the tree turns them into window pixels.
class RectTransform : public Component {
public:
    const Vector2& AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& Pivot() const { return m_Pivot; }
    void SetPivot(const Vector2& pivot);
    const Vector2& AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(const Vector2& position);
    const Vector2& SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& size);

    // Laid out through the parents up to the top canvas (an element outside any canvas is laid
    // out in an empty rectangle at the origin). Computed on each call.
    RectFrame Frame() const;
    // In canvas units, relative to the pivot.
    UiRect Rect() const { return Frame().m_Rect; }
    // Bottom left, top left, top right, bottom right, in window pixels (origin bottom left).
    std::array<Vector2, 4> WorldCorners() const { return Frame().Corners(); }
    // The window-pixel box around the element, rotated or not.
    UiRect ScreenBounds() const { return Frame().ScreenBounds(); }
    // A window point in this element's own coordinates (canvas units from the pivot); empty
    // when the element is scaled to nothing.
    std::optional<Vector2> ScreenPointToLocal(const Vector2& screenPoint) const;

    // The frame of any object of a UI tree, with or without a RectTransform of its own.
    static RectFrame FrameOf(const SceneObject& object);

private:
    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition{0.0f};
    Vector2 m_SizeDelta{0.0f};
};

}  // namespace engine
