#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine::test {

// Target of component references; the special kind checks that a Ref to a base accepts it.
class TemplateMarker : public Component {
public:
    int m_Id = 0;
};

class TemplateSpecialMarker : public TemplateMarker {};

// A component no reference field of the probe accepts.
class TemplatePlain : public Component {};

enum class ProbeMode { Idle = 0, Firing = 1, Reloading = 2 };

// A field of every kind, plus what the component saw when it woke up.
class TemplateProbe : public Component {
public:
    ARMORY_COMPONENT_ACCESS(TemplateProbe);

    bool m_Flag = false;
    int m_Count = 0;
    float m_Speed = 0.0f;
    double m_Precise = 0.0;
    std::string m_Label;
    Vector2 m_Size{0.0f};
    Vector3 m_Offset{0.0f};
    Color m_Tint;
    std::vector<int> m_Levels;
    std::vector<float> m_Weights;
    std::vector<std::string> m_Names;
    ProbeMode m_Mode = ProbeMode::Idle;
    ResourcePath m_Sprite;
    Ref<SceneObject> m_Target;
    Ref<TemplateMarker> m_Marker;

    int Doubled() const { return m_Doubled; }

    struct AwakeView {
        float m_Speed = -1.0f;
        int m_ChildCount = -1;
        bool m_TargetSet = false;
        bool m_MarkerSet = false;
        bool m_DeepMarkerFound = false;
    };
    AwakeView m_SeenInAwake;
    int m_AwakeCount = 0;
    int m_EnableCount = 0;

    void Awake() override;
    void OnEnable() override { ++m_EnableCount; }

private:
    int m_Doubled = 0;  // set through a setter
};

}  // namespace engine::test
