/*
 * Registers the components that the asset tests name in their JSON, and gives the probe an Awake
 * that records what it finds. Each registration body ties JSON keys to members or to a setter.
 * Tests compare the record with the file to see what was in place before Awake.
 */
#include "tests/engine/assets/TemplateTestComponents.h"

namespace engine::test {

void TemplateProbe::Awake() {
    ++m_AwakeCount;
    // Stored as a copy, so later changes to the field leave the record alone.
    m_SeenInAwake.m_Speed = m_Speed;
    m_SeenInAwake.m_ChildCount = static_cast<int>(GetSceneObject().Children().size());
    m_SeenInAwake.m_TargetSet = static_cast<bool>(m_Target);
    m_SeenInAwake.m_MarkerSet = static_cast<bool>(m_Marker);
    m_SeenInAwake.m_DeepMarkerFound = GetComponentInChildren<TemplateSpecialMarker>(true) != nullptr;
}

ARMORY_COMPONENT(TemplateMarker) {
    fields.Add("m_Id", &TemplateMarker::m_Id);
}
ARMORY_COMPONENT(TemplateSpecialMarker) {
    // Takes over the base's fields, so m_Id is accepted for this type without being listed again.
    fields.Include<TemplateMarker>();
}
ARMORY_COMPONENT(TemplatePlain) {}

ARMORY_COMPONENT(TemplateProbe) {
    fields.Add("m_Flag", &TemplateProbe::m_Flag);
    fields.Add("m_Count", &TemplateProbe::m_Count);
    fields.Add("m_Speed", &TemplateProbe::m_Speed);
    fields.Add("m_Precise", &TemplateProbe::m_Precise);
    fields.Add("m_Label", &TemplateProbe::m_Label);
    fields.Add("m_Size", &TemplateProbe::m_Size);
    fields.Add("m_Offset", &TemplateProbe::m_Offset);
    fields.Add("m_Tint", &TemplateProbe::m_Tint);
    fields.Add("m_Levels", &TemplateProbe::m_Levels);
    fields.Add("m_Weights", &TemplateProbe::m_Weights);
    fields.Add("m_Names", &TemplateProbe::m_Names);
    fields.Add("m_Mode", &TemplateProbe::m_Mode);
    fields.Add("m_Sprite", &TemplateProbe::m_Sprite);
    fields.Add("m_Target", &TemplateProbe::m_Target);
    fields.Add("m_Marker", &TemplateProbe::m_Marker);
    fields.AddSetter<int>("m_Doubled", [](TemplateProbe& probe, int value) { probe.m_Doubled = value * 2; });
}

}  // namespace engine::test
