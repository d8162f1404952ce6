#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/ComponentField.h"
#include "engine/assets/FieldCodec.h"

namespace engine {

// The field list of a component type under construction. Checks names as they are added so a
// typo in a description fails at start-up, not when some template happens to use the field.
class FieldList {
public:
    explicit FieldList(std::string componentName) : m_ComponentName(std::move(componentName)) {}

    std::vector<ComponentField> Take() && { return std::move(m_Fields); }

protected:
    const std::string& ComponentName() const { return m_ComponentName; }
    void Append(ComponentField field);

private:
    std::string m_ComponentName;
    std::vector<ComponentField> m_Fields;
};

// What a component's author writes inside ARMORY_COMPONENT: each field a template may set,
// either a data member or a setter for fields that need custom handling.
template <class T>
class ComponentFields : public FieldList {
public:
    using FieldList::FieldList;

    // fields.Add("m_Speed", &Foo::m_Speed);
    template <class V, class C>
    void Add(std::string name, V C::*member) {
        static_assert(!std::is_function_v<V>, "Add takes data members; use AddSetter for functions");
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the component or one of its bases");
        Append(MakeField<V>(std::move(name),
                            [member](T& component, const V& value) { component.*member = value; }));
    }

    // fields.AddSetter<float>("m_Speed", [](Foo& foo, float speed) { foo.SetSpeed(speed); });
    template <class V, class Setter>
    void AddSetter(std::string name, Setter setter) {
        static_assert(std::is_invocable_v<const Setter&, T&, const V&>, "the setter must take (T&, V)");
        Append(MakeField<V>(std::move(name), std::move(setter)));
    }

    // Adds the fields described for a base class (ARMORY_COMPONENT or ARMORY_COMPONENT_FIELDS of
    // Base); its description must be visible here, e.g. through ARMORY_COMPONENT_ACCESS(Base).
    template <class Base>
    void Include() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Include takes a base class");
        ComponentFields<Base> base(ComponentName());
        ArmoryDescribeFields(base);
        for (ComponentField& field : std::move(base).Take()) Append(std::move(field));
    }

private:
    template <class V, class Setter>
    static ComponentField MakeField(std::string name, Setter setter) {
        using Codec = FieldCodec<V>;
        ComponentField::Apply apply = [setter = std::move(setter)](Component& component,
                                                                   const FieldValue& value,
                                                                   InstanceObjects objects) {
            setter(static_cast<T&>(component), Codec::Read(value, objects));
        };
        if constexpr (Codec::kKind == FieldKind::ComponentRef)
            return ComponentField(std::move(name), Codec::kKind, std::move(apply), &Codec::Accepts,
                                  Codec::TargetName());
        else
            return ComponentField(std::move(name), Codec::kKind, std::move(apply));
    }
};

}  // namespace engine
