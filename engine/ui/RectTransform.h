#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a UI element sits in its parent rectangle: anchors and pivot are fractions of the
// parent (0..1), the anchored position is the pivot's offset from the anchors and the size
// delta is what the element adds to the anchors' span.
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

private:
    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition{0.0f};
    Vector2 m_SizeDelta{0.0f};
};

}  // namespace engine
