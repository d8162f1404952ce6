#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldValue.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// How a C++ field type maps to a template value: its kind and how to read it back out of a
// checked FieldValue. Types without a codec cannot be described (the build says so).
template <class V>
struct FieldCodec;

template <class V, FieldKind K>
struct StoredFieldCodec {
    static constexpr FieldKind kKind = K;
    static const V& Read(const FieldValue& value, InstanceObjects) { return std::get<V>(value); }
};

template <>
struct FieldCodec<bool> : StoredFieldCodec<bool, FieldKind::Bool> {};
template <>
struct FieldCodec<int> : StoredFieldCodec<int, FieldKind::Int> {};
template <>
struct FieldCodec<float> : StoredFieldCodec<float, FieldKind::Float> {};
template <>
struct FieldCodec<double> : StoredFieldCodec<double, FieldKind::Double> {};
template <>
struct FieldCodec<std::string> : StoredFieldCodec<std::string, FieldKind::String> {};
template <>
struct FieldCodec<Vector2> : StoredFieldCodec<Vector2, FieldKind::Vector2> {};
template <>
struct FieldCodec<Vector3> : StoredFieldCodec<Vector3, FieldKind::Vector3> {};
template <>
struct FieldCodec<Color> : StoredFieldCodec<Color, FieldKind::Color> {};
template <>
struct FieldCodec<std::vector<int>> : StoredFieldCodec<std::vector<int>, FieldKind::IntList> {};
template <>
struct FieldCodec<std::vector<float>> : StoredFieldCodec<std::vector<float>, FieldKind::FloatList> {};
template <>
struct FieldCodec<std::vector<std::string>>
    : StoredFieldCodec<std::vector<std::string>, FieldKind::StringList> {};
template <>
struct FieldCodec<ResourcePath> : StoredFieldCodec<ResourcePath, FieldKind::Resource> {};

// Enums are written as their integer value.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static constexpr FieldKind kKind = FieldKind::Int;
    static E Read(const FieldValue& value, InstanceObjects) { return static_cast<E>(std::get<int>(value)); }
};

inline SceneObject* ResolveTemplateRef(const FieldValue& value, InstanceObjects objects) {
    const int index = std::get<TemplateRef>(value).m_Object;
    return index < 0 ? nullptr : objects[static_cast<std::size_t>(index)];
}

template <>
struct FieldCodec<Ref<SceneObject>> {
    static constexpr FieldKind kKind = FieldKind::ObjectRef;
    static Ref<SceneObject> Read(const FieldValue& value, InstanceObjects objects) {
        return Ref<SceneObject>(ResolveTemplateRef(value, objects));
    }
};

// The class name without namespaces ("RectTransform"), for load messages.
std::string ShortTypeName(const std::type_info& type);

// A reference to the component of type U on the object the path names.
template <class U>
requires std::is_base_of_v<Component, U>
struct FieldCodec<Ref<U>> {
    static constexpr FieldKind kKind = FieldKind::ComponentRef;
    static Ref<U> Read(const FieldValue& value, InstanceObjects objects) {
        SceneObject* object = ResolveTemplateRef(value, objects);
        return Ref<U>(object ? object->GetComponent<U>() : nullptr);
    }
    static bool Accepts(const ComponentType& type) { return type.Is<U>(); }
    static std::string TargetName() { return ShortTypeName(typeid(U)); }
};

}  // namespace engine
