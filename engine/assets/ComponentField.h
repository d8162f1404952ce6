#pragma once

#include <functional>
#include <string>

#include "engine/assets/FieldValue.h"

namespace engine {

class Component;
class ComponentType;

// One field a component exposes to templates: its name, what kind of value it takes and how
// a checked value is written into a component.
class ComponentField {
public:
    using Apply = std::function<void(Component&, const FieldValue&, InstanceObjects)>;
    // Component references only: whether a component of the given type can be the target.
    using TargetCheck = bool (*)(const ComponentType&);

    ComponentField(std::string name, FieldKind kind, Apply apply, TargetCheck target = nullptr,
                   std::string targetName = {});

    const std::string& Name() const { return m_Name; }
    FieldKind Kind() const { return m_Kind; }
    void ApplyTo(Component& component, const FieldValue& value, InstanceObjects objects) const {
        m_Apply(component, value, objects);
    }
    bool AcceptsTarget(const ComponentType& type) const { return m_Target && m_Target(type); }
    // The C++ type a component reference points at, for messages.
    const std::string& TargetName() const { return m_TargetName; }

private:
    std::string m_Name;
    FieldKind m_Kind;
    Apply m_Apply;
    TargetCheck m_Target;
    std::string m_TargetName;
};

}  // namespace engine
