/*
 * Parses JSON text into a flat list of objects linked by parent index, stopping at the first
 * problem with a message that names the source and the place. ParseTemplate and ParseScene first
 * get a JSON document from ParseJson, then feed its trees to a ForestParser through AddTree, and
 * Finish runs ParseFields over all of them. The order matters: references are resolved by object
 * name and component type, so every tree must be in place before any field is read. The Read
 * functions signal a bad value with nullopt, and their callers turn that into the message.
 */
#include "engine/assets/TemplateParser.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Layers.h"

namespace engine {

namespace {

// File order is kept so that fields are set, and problems found, in the order they were written.
using Json = nlohmann::ordered_json;

// Appends one key to a JSON pointer, escaping the two characters that have a meaning there: key
// "a/b" under /children/2 gives /children/2/a~1b, so the slash is not taken for another level.
std::string PointerTo(const std::string& pointer, std::string_view key) {
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return pointer + "/" + token;
}

std::string PointerTo(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// What a message says was found instead: short values as written, containers by kind.
std::string Found(const Json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    std::string text = value.dump();
    // Keeps 37 characters and adds three dots, so a long value takes 40 in the message.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Whole numbers are accepted too, so 2 reads as 2.0f; booleans and numeric strings are not.
std::optional<float> ReadNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

// The JSON library stores non-negative whole numbers as unsigned and negative ones as signed, so
// each is checked against the int range in its own type before it is narrowed. 3000000000 is
// refused instead of wrapping, and 2.0 is refused because it is stored as a floating-point number.
std::optional<int> ReadInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

template <int N>
std::optional<glm::vec<N, float>> ReadVector(const Json& value) {
    // The length must match exactly: a missing or extra component refuses the whole vector instead
    // of being filled in or dropped.
    if (!value.is_array() || value.size() != N) return std::nullopt;
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) {
        std::optional<float> component = ReadNumber(value[static_cast<std::size_t>(i)]);
        if (!component) return std::nullopt;
        v[i] = *component;
    }
    return v;
}

// Reads two hex digits per channel after the '#'. With 7 characters the loop runs for i = 0, 1, 2
// and alpha keeps its 1.0; with 9 it also reads alpha. "#FF8000" gives 255/255, 128/255, 0/255 and
// alpha 1, so about (1, 0.502, 0, 1).
std::optional<Color> ReadHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        unsigned byte = 0;
        const auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
        // from_chars stops without an error at the first character that is no hex digit, so "1G"
        // would read as 1; comparing end with begin + 2 makes sure both digits were used.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ReadColor(const Json& value) {
    if (value.is_string()) return ReadHexColor(value.get_ref<const std::string&>());
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        std::optional<float> channel = ReadNumber(value[i]);
        // Channels outside 0..1 are refused, not clamped, so a colour written as [255, 128, 0,
        // 255] is reported.
        if (!channel || *channel < 0.0f || *channel > 1.0f) return std::nullopt;
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// One unreadable element refuses the whole list, so a list is never shortened silently. An empty
// array is valid and gives an empty list.
template <class T, class Read>
std::optional<std::vector<T>> ReadList(const Json& value, Read read) {
    if (!value.is_array()) return std::nullopt;
    std::vector<T> list;
    list.reserve(value.size());
    for (const Json& element : value) {
        std::optional<T> item = read(element);
        if (!item) return std::nullopt;
        list.push_back(std::move(*item));
    }
    return list;
}

std::optional<std::string> ReadString(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// Values whose check needs nothing but the value itself (references need the whole tree).
std::optional<FieldValue> ReadPlainValue(FieldKind kind, const Json& value) {
    // Moves a successful read into a FieldValue and passes an empty one on as nullopt, so the
    // helpers above can keep their concrete types.
    const auto wrap = [](auto read) -> std::optional<FieldValue> {
        if (!read) return std::nullopt;
        return FieldValue(std::move(*read));
    };
    switch (kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) return std::nullopt;
            return FieldValue(value.get<bool>());
        case FieldKind::Int:
            return wrap(ReadInt(value));
        case FieldKind::Float:
            return wrap(ReadNumber(value));
        case FieldKind::Double:
            if (!value.is_number()) return std::nullopt;
            return FieldValue(value.get<double>());
        case FieldKind::String:
            return wrap(ReadString(value));
        case FieldKind::Vector2:
            return wrap(ReadVector<2>(value));
        case FieldKind::Vector3:
            return wrap(ReadVector<3>(value));
        case FieldKind::Color:
            return wrap(ReadColor(value));
        case FieldKind::IntList:
            return wrap(ReadList<int>(value, ReadInt));
        case FieldKind::FloatList:
            return wrap(ReadList<float>(value, ReadNumber));
        case FieldKind::StringList:
            return wrap(ReadList<std::string>(value, ReadString));
        case FieldKind::Resource:
            if (!value.is_string()) return std::nullopt;
            return FieldValue(ResourcePath(value.get<std::string>()));
        // References end up at the nullopt below; AddField handles both kinds through ResolvePath
        // and does not call this function for them.
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            break;
    }
    return std::nullopt;
}

// Builds the objects of one template or scene in two passes: the tree with its component
// types first, then the fields, whose references may point anywhere in the tree.
class ForestParser {
public:
    ForestParser(std::string source, bool pathsFromScene)
        : m_Source(std::move(source)), m_PathsFromScene(pathsFromScene) {}

    // Appends the object and then descends into its children as the "children" key is met, which
    // yields the depth-first order. A root with children A and B, where A has a child C, gets the
    // indices root 0, A 1, C 2, B 3. A parent of -1 makes the object a root. False means that Fail
    // has set the error and parsing must stop.
    bool AddTree(const Json& node, const std::string& pointer, int parent, int depth = 1) {
        if (!node.is_object()) return Fail(pointer, "expected an object, found " + Found(node));
        // Built and walked recursively here and wherever an instance is made: a bound keeps a
        // malformed file from overflowing the stack.
        if (depth > TemplateParser::kMaxDepth)
            return Fail(pointer, "objects nested deeper than " + std::to_string(TemplateParser::kMaxDepth) +
                                     " levels");
        // The index is kept instead of a reference, because the recursive calls append to
        // m_Objects and may move its storage. For the same reason the object is looked up again
        // for each property below.
        const int index = static_cast<int>(m_Objects.size());
        m_Objects.emplace_back();
        m_Objects.back().m_Parent = parent;
        // Pushed together with the object, so that the same index finds both.
        m_Nodes.push_back({pointer, {}});
        if (parent < 0)
            m_Roots.push_back(index);
        else
            m_Nodes[static_cast<std::size_t>(parent)].m_Children.push_back(index);

        // Tested before the loop, which only sees keys that are present and could not notice a
        // missing one.
        if (!node.contains("name")) return Fail(pointer, "object has no \"name\"");
        for (const auto& [key, value] : node.items()) {
            const std::string at = PointerTo(pointer, key);
            if (key == "children") {
                if (!value.is_array()) return Fail(at, "expected an array of objects, found " + Found(value));
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (!AddTree(value[i], PointerTo(at, i), index, depth + 1)) return false;
            } else if (key == "components") {
                if (!AddComponents(index, value, at)) return false;
            } else if (!SetObjectProperty(m_Objects[static_cast<std::size_t>(index)], key, value, at)) {
                return false;
            }
        }
        return true;
    }

    // The second pass, to be run once after the last AddTree. It goes back to the JSON entries
    // remembered in m_Nodes and fills in the fields of the components made in the first pass. An
    // object without a "components" key has a null pointer there and is skipped.
    bool ParseFields() {
        for (std::size_t i = 0; i < m_Objects.size(); ++i) {
            const Json* components = m_Nodes[i].m_Components;
            if (!components) continue;
            for (std::size_t c = 0; c < components->size(); ++c) {
                // Entry c of the JSON list matches component c of the object, because
                // AddComponents pushes exactly one component per entry or fails the whole parse.
                TemplateComponent& component = m_Objects[i].m_Components[c];
                const std::string at = PointerTo(PointerTo(m_Nodes[i].m_Pointer, "components"), c);
                for (const auto& [key, value] : (*components)[c].items()) {
                    // Already used by AddComponents to find the component type; it is not a field.
                    if (key == "type") continue;
                    if (!AddField(component, key, value, PointerTo(at, key))) return false;
                }
            }
        }
        return true;
    }

    // Records the error and returns false, so that callers can write "return Fail(...)". With
    // source "a.json" and pointer "/children/2" the message starts "a.json: /children/2: "; an
    // empty pointer reads as "top level".
    bool Fail(const std::string& pointer, const std::string& what) {
        m_Error = m_Source + ": " + (pointer.empty() ? std::string("top level") : pointer) + ": " + what;
        return false;
    }

    const std::string& Error() const { return m_Error; }
    // Callable only on an rvalue, which makes the caller write std::move and shows that the parser
    // gives up its objects.
    std::vector<TemplateObject> TakeObjects() && { return std::move(m_Objects); }

private:
    // What the second pass needs to know about an object but the finished template does not keep:
    // its place for messages, its children for walking paths, and its component list.
    struct Node {
        std::string m_Pointer;
        std::vector<int> m_Children;
        // Points into the parsed JSON document and does not own it, so the document must outlive
        // ParseFields. ParseTemplate and ParseScene keep it in a local until Finish has returned.
        const Json* m_Components = nullptr;
    };

    // Handles the keys that belong to the object itself. Whatever is not listed here fails, so a
    // misspelt key is reported instead of being ignored.
    bool SetObjectProperty(TemplateObject& object, const std::string& key, const Json& value,
                           const std::string& at) {
        if (key == "name") {
            if (!Read(FieldKind::String, value, at, object.m_Name)) return false;
            // ResolvePath splits reference paths at '/', so an object with a slash in its name
            // could never be reached by one.
            if (object.m_Name.find('/') != std::string::npos)
                return Fail(at, "object names cannot contain '/'");
            return true;
        }
        if (key == "tag") return Read(FieldKind::String, value, at, object.m_Tag);
        if (key == "layer") return ReadLayer(value, at, object.m_Layer);
        if (key == "active") return Read(FieldKind::Bool, value, at, object.m_Active);
        if (key == "position") return Read(FieldKind::Vector3, value, at, object.m_Position);
        if (key == "scale") return Read(FieldKind::Vector3, value, at, object.m_Scale);
        if (key == "rotation") {
            Vector3 degrees;
            if (!Read(FieldKind::Vector3, value, at, degrees)) return false;
            // The file gives Euler degrees while the template stores a quaternion, so the
            // conversion is done once at load.
            object.m_Rotation = QuaternionFromEuler(degrees);
            return true;
        }
        return Fail(at, "unknown key \"" + key + "\"");
    }

    // A layer number or a layer's name ("Enemy").
    bool ReadLayer(const Json& value, const std::string& at, int& out) {
        // Anything but a string goes through the integer check, so 2.5 or true is refused with the
        // usual message.
        if (!value.is_string()) return Read(FieldKind::Int, value, at, out);
        out = Layers::NameToLayer(value.get<std::string>());
        // A negative result from NameToLayer means the name is unknown. It has been written to out
        // by then, which does no harm because a failed parse gives no template.
        return out >= 0 || Fail(at, "no layer is named " + value.dump());
    }

    // V must be the very type that ReadPlainValue stores for this kind, such as bool for Bool or
    // Vector3 for Vector3, as std::get throws on any other. On failure out is left untouched.
    template <class V>
    bool Read(FieldKind kind, const Json& value, const std::string& at, V& out) {
        std::optional<FieldValue> read = ReadPlainValue(kind, value);
        if (!read) return FailExpected(kind, value, at);
        out = std::get<V>(std::move(*read));
        return true;
    }

    // Resolves only the component types and leaves the fields to ParseFields. Once all trees are
    // added, each object's component types are known, which lets HasTarget check references to
    // objects that come later in the file.
    bool AddComponents(int index, const Json& list, const std::string& at) {
        if (!list.is_array()) return Fail(at, "expected an array of components, found " + Found(list));
        m_Nodes[static_cast<std::size_t>(index)].m_Components = &list;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            const std::string entryAt = PointerTo(at, i);
            if (!entry.is_object())
                return Fail(entryAt, "expected a component object, found " + Found(entry));
            auto type = entry.find("type");
            if (type == entry.end()) return Fail(entryAt, "component has no \"type\"");
            if (!type->is_string())
                return Fail(PointerTo(entryAt, "type"), "expected a string, found " + Found(*type));
            const ComponentType* registered = ComponentRegistry::Find(type->get_ref<const std::string&>());
            if (!registered)
                return Fail(PointerTo(entryAt, "type"), "unknown component type " + type->dump());
            m_Objects[static_cast<std::size_t>(index)].m_Components.push_back({registered, {}});
        }
        return true;
    }

    // Checks one field against the component's type and stores its value with a pointer to the
    // field description. Reference kinds are turned into an object index here; other kinds go
    // through ReadPlainValue.
    bool AddField(TemplateComponent& component, const std::string& key, const Json& value,
                  const std::string& at) {
        const ComponentField* field = component.m_Type->FindField(key);
        if (!field)
            return Fail(at, "component " + component.m_Type->Name() + " has no field \"" + key + "\"");
        std::optional<FieldValue> read;
        if (field->Kind() == FieldKind::ObjectRef || field->Kind() == FieldKind::ComponentRef) {
            if (!value.is_string()) return FailExpected(field->Kind(), value, at);
            const std::optional<int> target = ResolvePath(value.get_ref<const std::string&>(), at);
            if (!target) return false;
            // An empty path gives -1 and skips the component check, so a component reference may
            // be left empty on purpose.
            if (field->Kind() == FieldKind::ComponentRef && *target >= 0 && !HasTarget(*field, *target))
                return Fail(at, "object " + value.dump() + " has no " + field->TargetName() + " component");
            read = FieldValue(TemplateRef{*target});
        } else {
            read = ReadPlainValue(field->Kind(), value);
            if (!read) return FailExpected(field->Kind(), value, at);
        }
        component.m_Fields.push_back({field, std::move(*read)});
        return true;
    }

    bool FailExpected(FieldKind kind, const Json& value, const std::string& at) {
        return Fail(at, std::string("expected ") + DescribeFieldKind(kind) + ", found " + Found(value));
    }

    // The object index a reference path names, -1 for the empty path; nullopt (with the error
    // set) when it names nothing.
    std::optional<int> ResolvePath(std::string_view path, const std::string& at) {
        if (path.empty()) return -1;
        // Only a template has a single root for "." to mean, and that is object 0. In a scene "."
        // is looked up like an ordinary name.
        if (path == "." && !m_PathsFromScene) return 0;
        const std::vector<int>* candidates = m_PathsFromScene ? &m_Roots : &m_Nodes.front().m_Children;
        int current = -1;
        std::string walked;
        while (true) {
            const std::size_t slash = path.find('/');
            // Without a slash the position is npos, and substr then takes the rest of the path as
            // the last segment.
            const std::string_view segment = path.substr(0, slash);
            int next = -1;
            for (int child : *candidates)
                if (m_Objects[static_cast<std::size_t>(child)].m_Name == segment) {
                    next = child;
                    break;
                }
            if (next < 0) {
                Fail(at, "no object \"" + std::string(segment) + "\" " +
                             (walked.empty()
                                  ? std::string(m_PathsFromScene ? "at the scene root" : "under the root")
                                  : "under \"" + walked + "\""));
                return std::nullopt;
            }
            current = next;
            if (slash == std::string_view::npos) return current;
            // Holds the part already matched, for the message: if Panel exists but has no child x,
            // "Panel/x" reports no object "x" under "Panel".
            walked += (walked.empty() ? "" : "/") + std::string(segment);
            path.remove_prefix(slash + 1);
            candidates = &m_Nodes[static_cast<std::size_t>(current)].m_Children;
        }
    }

    // One accepted component on the object is enough; AcceptsTarget decides which types fit the
    // field.
    bool HasTarget(const ComponentField& field, int object) const {
        for (const TemplateComponent& component : m_Objects[static_cast<std::size_t>(object)].m_Components)
            if (field.AcceptsTarget(*component.m_Type)) return true;
        return false;
    }

    std::string m_Source;
    bool m_PathsFromScene;
    std::vector<TemplateObject> m_Objects;
    std::vector<Node> m_Nodes;  // parallel to m_Objects
    std::vector<int> m_Roots;
    std::string m_Error;
};

// Turns the library's exceptions into an error text and nullopt, so a syntax error reaches callers
// as a failed LoadResult like any other problem.
std::optional<Json> ParseJson(std::string_view text, const std::string& source, std::string& error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." minus the id.
        std::string what = e.what();
        if (const std::size_t id = what.find("] "); id != std::string::npos) what.erase(0, id + 2);
        error = source + ": " + what;
        return std::nullopt;
    }
}

// Last step for templates and scenes alike. The objects are moved out only after ParseFields has
// succeeded, since that pass still reads names and components from them.
LoadResult<Template> Finish(ForestParser& parser, const std::string& source) {
    if (!parser.ParseFields()) return LoadResult<Template>::Failure(parser.Error());
    return LoadResult<Template>::Success(Template(source, std::move(parser).TakeObjects()));
}

}  // namespace

LoadResult<Template> TemplateParser::ParseTemplate(std::string_view text, const std::string& source) {
    std::string error;
    const std::optional<Json> document = ParseJson(text, source, error);
    if (!document) return LoadResult<Template>::Failure(error);
    ForestParser parser(source, false);
    // The whole document is the root object, hence the empty pointer and the parent of -1.
    if (!parser.AddTree(*document, "", -1)) return LoadResult<Template>::Failure(parser.Error());
    return Finish(parser, source);
}

LoadResult<Template> TemplateParser::ParseScene(std::string_view text, const std::string& source,
                                                std::string_view sceneName) {
    std::string error;
    const std::optional<Json> document = ParseJson(text, source, error);
    if (!document) return LoadResult<Template>::Failure(error);
    ForestParser parser(source, true);
    // Goes through the parser's Fail so that problems at the top level of a scene get the same
    // source and place as those inside its trees.
    const auto fail = [&](const std::string& pointer, const std::string& what) {
        parser.Fail(pointer, what);
        return LoadResult<Template>::Failure(parser.Error());
    };
    if (!document->is_object()) return fail("", "expected an object, found " + Found(*document));
    for (const auto& [key, value] : document->items()) {
        const std::string at = PointerTo("", key);
        if (key == "name") {
            if (!value.is_string() || value.get_ref<const std::string&>() != sceneName)
                return fail(at, "expected the scene's own name \"" + std::string(sceneName) + "\", found " +
                                    Found(value));
        } else if (key == "roots") {
            if (!value.is_array()) return fail(at, "expected an array of objects, found " + Found(value));
            // All roots go into the same parser, so object indices run on from one tree to the
            // next and a reference in one root can name an object under another.
            for (std::size_t i = 0; i < value.size(); ++i)
                if (!parser.AddTree(value[i], PointerTo(at, i), -1))
                    return LoadResult<Template>::Failure(parser.Error());
        } else {
            return fail(at, "unknown key \"" + key + "\"");
        }
    }
    return Finish(parser, source);
}

}  // namespace engine
