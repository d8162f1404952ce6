#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/ResourcePath.h"
#include "engine/math/MathTypes.h"

namespace engine {

class SceneObject;

// What a component field holds in a template, as the loader checks it.
enum class FieldKind {
    Bool,
    Int,  // also enums
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Color,
    IntList,
    FloatList,
    StringList,
    Resource,
    ObjectRef,
    ComponentRef,
};

// "a bool", "an integer", ... for load messages.
const char* DescribeFieldKind(FieldKind kind);

// An object of the same template, by its index in Template::Objects(); -1 is the empty reference.
struct TemplateRef {
    int m_Object = -1;
};

// A field value parsed and checked at load time. Object and component references both hold a
// TemplateRef; they are turned into handles once the instance's objects exist.
using FieldValue =
    std::variant<bool, int, float, double, std::string, Vector2, Vector3, Color, std::vector<int>,
                 std::vector<float>, std::vector<std::string>, ResourcePath, TemplateRef>;

// The objects of one instance in template order: what TemplateRef indices resolve against.
using InstanceObjects = std::span<SceneObject* const>;

}  // namespace engine
