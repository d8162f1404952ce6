#include "engine/ui/RectTransform.h"

namespace engine {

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

}  // namespace engine
