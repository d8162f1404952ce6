#include "engine/assets/EngineComponents.h"

namespace engine {

// The engine's components keep their fields private; templates set them through the setters,
// which keep the components' own bookkeeping right.
ARMORY_COMPONENT_FIELDS(RectTransform) {
    fields.AddSetter<Vector2>("m_AnchorMin",
                              [](RectTransform& rect, const Vector2& v) { rect.SetAnchorMin(v); });
    fields.AddSetter<Vector2>("m_AnchorMax",
                              [](RectTransform& rect, const Vector2& v) { rect.SetAnchorMax(v); });
    fields.AddSetter<Vector2>("m_Pivot", [](RectTransform& rect, const Vector2& v) { rect.SetPivot(v); });
    fields.AddSetter<Vector2>("m_AnchoredPosition",
                              [](RectTransform& rect, const Vector2& v) { rect.SetAnchoredPosition(v); });
    fields.AddSetter<Vector2>("m_SizeDelta",
                              [](RectTransform& rect, const Vector2& v) { rect.SetSizeDelta(v); });
}

ARMORY_COMPONENT_FIELDS(Graphic) {
    fields.AddSetter<Color>("m_Color", [](Graphic& graphic, const Color& color) { graphic.SetColor(color); });
}

void RegisterEngineComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform",
                                               [](auto& fields) { ArmoryDescribeFields(fields); });
    ComponentRegistry::Register<Graphic>("Graphic", [](auto& fields) { ArmoryDescribeFields(fields); });
}

}  // namespace engine
