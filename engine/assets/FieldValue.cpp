/*
 * Gives the wording load messages use for the value a field expects.
 */
#include "engine/assets/FieldValue.h"

namespace engine {

const char* DescribeFieldKind(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "a bool";
        case FieldKind::Int:
            return "an integer";
        // Kinds that are written the same way in a template share one phrase, so the text cannot
        // be used to tell the kinds apart.
        case FieldKind::Float:
        case FieldKind::Double:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vector2:
            return "an array of 2 numbers";
        case FieldKind::Vector3:
            return "an array of 3 numbers";
        case FieldKind::Color:
            return "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1)";
        case FieldKind::IntList:
            return "an array of integers";
        case FieldKind::FloatList:
            return "an array of numbers";
        case FieldKind::StringList:
            return "an array of strings";
        case FieldKind::Resource:
            return "a resource path";
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return "an object path inside the template";
    }
    // Reached only for a value that is no enumerator. Without a default label above, compilers can
    // warn when a new kind has no case.
    return "a value";
}

}  // namespace engine
