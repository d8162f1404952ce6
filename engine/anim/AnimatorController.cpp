/*
 * Turns controller JSON into an AnimatorController whose state and parameter names are already
 * resolved to indices. Load goes through a shared cache with a loader that reads the file and
 * calls Parse, which hands the JSON tree to AnimatorControllerParser. The parser fills its own
 * controller in a fixed order, parameters, states, entry, then transitions, because the later
 * parts look up names in the earlier ones. Its parsing steps return false at the first fault and
 * leave the message in the parser, from where it is passed on as a failed LoadResult.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentCache.h"
#include "engine/assets/TextFile.h"

namespace engine {

using Json = nlohmann::json;

// Reads the JSON of a controller and checks every name it uses; the first fault ends it with
// the file and a JSON pointer to the place.
class AnimatorControllerParser {
public:
    explicit AnimatorControllerParser(std::string source) : m_Source(std::move(source)) {}

    // After true the controller is ready for Take; after false it may be partly filled and Error
    // has the reason.
    bool Parse(const Json& root) {
        if (!root.is_object()) return Fail("", "expected an object");
        if (!Known(root, "", {"clips", "parameters", "entry", "states", "transitions"})) return false;
        if (root.contains("clips")) {
            if (!root["clips"].is_string()) return Fail("/clips", "expected a resource path");
            m_Out.m_ClipSource = ResourcePath(root["clips"].get<std::string>());
        }
        // The && chain keeps the order and stops at the first failure: blends need the parameters,
        // and the entry and transitions need the states. Missing parameters or transitions count
        // as empty, while missing states fail in ParseStates.
        return ParseParameters(root.value("parameters", Json::object())) &&
               ParseStates(root.value("states", Json::array())) && ParseEntry(root) &&
               ParseTransitions(root.value("transitions", Json::array()));
    }

    // Moves the controller out, so it is meant for one call on a parser being given up, as the &&
    // qualifier demands.
    AnimatorController Take() && { return std::move(m_Out); }
    const std::string& Error() const { return m_Error; }

private:
    bool ParseParameters(const Json& parameters) {
        if (!parameters.is_object()) return Fail("/parameters", "expected an object of name: type");
        static const std::map<std::string, AnimatorParameterType> kTypes = {
            {"trigger", AnimatorParameterType::Trigger},
            {"bool", AnimatorParameterType::Bool},
            {"float", AnimatorParameterType::Float}};
        // A nlohmann::json object iterates in key order, not file order, so "SpeedX" written
        // before "Move" still gets index 1 and "Move" index 0.
        for (const auto& [name, type] : parameters.items()) {
            // A value that is not a string becomes end(), so both mistakes share one message.
            const auto found = type.is_string() ? kTypes.find(type.get<std::string>()) : kTypes.end();
            if (found == kTypes.end())
                return Fail("/parameters/" + name, "expected \"trigger\", \"bool\" or \"float\"");
            m_Out.m_Parameters.push_back({name, found->second});
        }
        return true;
    }

    bool ParseStates(const Json& states) {
        if (!states.is_array() || states.empty()) return Fail("/states", "expected a list of states");
        for (std::size_t i = 0; i < states.size(); ++i) {
            const Json& entry = states[i];
            const std::string at = "/states/" + std::to_string(i);
            if (!entry.is_object()) return Fail(at, "expected an object");
            if (!Known(entry, at, {"name", "clip", "blend", "loop", "speed"})) return false;
            AnimatorState state;
            if (!String(entry, "name", at, state.m_Name)) return false;
            if (m_Out.FindState(state.m_Name) >= 0)
                return Fail(at + "/name", "a second state \"" + state.m_Name + "\"");
            // Equal answers mean both keys or neither, and a state needs exactly one.
            if (entry.contains("clip") == entry.contains("blend"))
                return Fail(at, "expected \"clip\" or \"blend\"");
            if (entry.contains("clip") && !String(entry, "clip", at, state.m_Clip)) return false;
            if (entry.contains("blend") && !ParseBlend(entry["blend"], at + "/blend", state)) return false;
            if (entry.contains("loop")) {
                if (!entry["loop"].is_boolean()) return Fail(at + "/loop", "expected true or false");
                state.m_Loop = entry["loop"].get<bool>();
            }
            if (entry.contains("speed") && !Number(entry["speed"], at + "/speed", state.m_Speed))
                return false;
            // States are appended in list order, so a state's index equals its position in the
            // JSON array.
            m_Out.m_States.push_back(std::move(state));
        }
        return true;
    }

    bool ParseBlend(const Json& blend, const std::string& at, AnimatorState& state) {
        if (!blend.is_object()) return Fail(at, "expected an object");
        if (!Known(blend, at, {"x", "y", "clips"})) return false;
        if (!FloatParameter(blend, "x", at, state.m_BlendX)) return false;
        if (blend.contains("y") && !FloatParameter(blend, "y", at, state.m_BlendY)) return false;
        // A missing key yields a null value, which fails the array test below, so absent and
        // wrongly typed lists get the same message.
        const Json& clips = blend.value("clips", Json());
        if (!clips.is_array() || clips.empty()) return Fail(at + "/clips", "expected a list of clips");
        // A "y" parameter makes the blend two-dimensional: clips then stand at points such as
        // [0.5, 1], otherwise at a single number along x.
        const bool plane = state.m_BlendY >= 0;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const std::string clipAt = at + "/clips/" + std::to_string(i);
            if (!clips[i].is_object()) return Fail(clipAt, "expected an object");
            if (!Known(clips[i], clipAt, {"clip", "at"})) return false;
            BlendClip clip;
            if (!String(clips[i], "clip", clipAt, clip.m_Clip)) return false;
            const Json& position = clips[i].value("at", Json());
            if (plane) {
                if (!position.is_array() || position.size() != 2 || !position[0].is_number() ||
                    !position[1].is_number())
                    return Fail(clipAt + "/at", "expected [x, y]");
                clip.m_At = {position[0].get<float>(), position[1].get<float>()};
            } else if (!Number(position, clipAt + "/at", clip.m_At.x)) {
                return false;
            }
            state.m_Blend.push_back(std::move(clip));
        }
        return true;
    }

    bool ParseEntry(const Json& root) {
        if (!root.contains("entry")) return true;
        std::string name;
        if (!String(root, "entry", "", name)) return false;
        m_Out.m_Entry = m_Out.FindState(name);
        return m_Out.m_Entry >= 0 || Fail("/entry", "no state is named \"" + name + "\"");
    }

    bool ParseTransitions(const Json& transitions) {
        if (!transitions.is_array()) return Fail("/transitions", "expected a list of transitions");
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const Json& entry = transitions[i];
            const std::string at = "/transitions/" + std::to_string(i);
            if (!entry.is_object()) return Fail(at, "expected an object");
            if (!Known(entry, at,
                       {"from", "to", "conditions", "duration", "exitTime", "canTransitionToSelf"}))
                return false;
            AnimatorTransition transition;
            std::string from, to;
            if (!String(entry, "from", at, from) || !String(entry, "to", at, to)) return false;
            // "any" is tested before the lookup, so it means the wildcard even where a state has
            // that name.
            transition.m_From = from == "any" ? AnimatorTransition::kAnyState : m_Out.FindState(from);
            // Testing the name too keeps kAnyState from being taken for a failed lookup.
            if (from != "any" && transition.m_From < 0)
                return Fail(at + "/from", "no state is named \"" + from + "\"");
            transition.m_To = m_Out.FindState(to);
            if (transition.m_To < 0) return Fail(at + "/to", "no state is named \"" + to + "\"");
            if (entry.contains("duration") &&
                !Number(entry["duration"], at + "/duration", transition.m_Duration))
                return false;
            if (entry.contains("exitTime")) {
                // Read into a plain float first, since m_ExitTime is optional and stays unset when
                // the key is absent.
                float exit = 0.0f;
                if (!Number(entry["exitTime"], at + "/exitTime", exit)) return false;
                transition.m_ExitTime = exit;
            }
            if (entry.contains("canTransitionToSelf")) {
                if (!entry["canTransitionToSelf"].is_boolean())
                    return Fail(at + "/canTransitionToSelf", "expected true or false");
                transition.m_CanTransitionToSelf = entry["canTransitionToSelf"].get<bool>();
            }
            const Json& conditions = entry.value("conditions", Json::array());
            if (!conditions.is_array()) return Fail(at + "/conditions", "expected a list of conditions");
            for (std::size_t c = 0; c < conditions.size(); ++c) {
                AnimatorCondition condition;
                if (!ParseCondition(conditions[c], at + "/conditions/" + std::to_string(c), condition))
                    return false;
                transition.m_Conditions.push_back(condition);
            }
            // With neither, Animator::Holds would be true at every step and nothing would hold the
            // transition back.
            if (transition.m_Conditions.empty() && !transition.m_ExitTime)
                return Fail(at, "a transition needs conditions or an exit time");
            m_Out.m_Transitions.push_back(std::move(transition));
        }
        return true;
    }

    // The first of trigger, bool and float that is present picks the kind, and Known then rejects
    // keys that do not belong to it. So {"trigger": "Move", "bool": "Run"} fails with the unknown
    // key "bool".
    bool ParseCondition(const Json& entry, const std::string& at, AnimatorCondition& condition) {
        using Kind = AnimatorCondition::Kind;
        if (!entry.is_object()) return Fail(at, "expected an object");
        if (entry.contains("trigger")) {
            condition.m_Kind = Kind::Trigger;
            return Known(entry, at, {"trigger"}) &&
                   Parameter(entry, "trigger", at, AnimatorParameterType::Trigger, condition.m_Parameter);
        }
        if (entry.contains("bool")) {
            condition.m_Kind = Kind::BoolIs;
            if (!Known(entry, at, {"bool", "is"}) ||
                !Parameter(entry, "bool", at, AnimatorParameterType::Bool, condition.m_Parameter))
                return false;
            // "is" must be written out; a missing one reads as null and fails.
            if (!entry.value("is", Json()).is_boolean()) return Fail(at + "/is", "expected true or false");
            condition.m_Bool = entry["is"].get<bool>();
            return true;
        }
        if (entry.contains("float")) {
            if (!Known(entry, at, {"float", "greater", "less"}) ||
                !Parameter(entry, "float", at, AnimatorParameterType::Float, condition.m_Parameter))
                return false;
            if (entry.contains("greater") == entry.contains("less"))
                return Fail(at, "expected \"greater\" or \"less\"");
            condition.m_Kind = entry.contains("greater") ? Kind::FloatGreater : Kind::FloatLess;
            const char* key = entry.contains("greater") ? "greater" : "less";
            // operator[] on a const object needs the key to exist, which the choice of key above
            // ensures.
            return Number(entry[key], at + "/" + key, condition.m_Threshold);
        }
        return Fail(at, "expected a \"trigger\", \"bool\" or \"float\" condition");
    }

    bool FloatParameter(const Json& object, const char* key, const std::string& at, int& out) {
        return Parameter(object, key, at, AnimatorParameterType::Float, out);
    }

    // Resolves a parameter name to its index and checks its type here, so that Animator can index
    // its values without testing again. It needs the list that ParseParameters fills.
    bool Parameter(const Json& object, const char* key, const std::string& at, AnimatorParameterType type,
                   int& out) {
        std::string name;
        if (!String(object, key, at, name)) return false;
        out = m_Out.FindParameter(name);
        if (out < 0) return Fail(at + "/" + key, "no parameter is named \"" + name + "\"");
        if (m_Out.m_Parameters[static_cast<std::size_t>(out)].m_Type != type)
            return Fail(at + "/" + key, "\"" + name + "\" is a parameter of another type");
        return true;
    }

    // The caller must have checked that this is a JSON object, since value() throws on other
    // types. Absent keys, values of another type and empty strings fail alike.
    bool String(const Json& object, const char* key, const std::string& at, std::string& out) {
        const Json& value = object.value(key, Json());
        if (!value.is_string() || value.get<std::string>().empty())
            return Fail(at + "/" + key, "expected a non-empty string");
        out = value.get<std::string>();
        return true;
    }

    bool Number(const Json& value, const std::string& at, float& out) {
        if (!value.is_number()) return Fail(at, "expected a number");
        out = value.get<float>();
        return true;
    }

    // Turns a misspelt key into an error; otherwise "exittime" would be skipped and the transition
    // would lose its exit time unnoticed.
    bool Known(const Json& object, const std::string& at, std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : object.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return Fail(at, "unknown key \"" + key + "\"");
        return true;
    }

    // Returning false lets callers write return Fail(...). A message reads like
    // "Hero.animator.json: /states/0/name: expected a non-empty string".
    bool Fail(const std::string& at, const std::string& what) {
        m_Error = m_Source + ": " + (at.empty() ? std::string("top level") : at) + ": " + what;
        return false;
    }

    std::string m_Source;
    std::string m_Error;
    // Also the lookup table during parsing: FindParameter and FindState run on it while it is
    // still being filled.
    AnimatorController m_Out;
};

namespace {

ContentCache<AnimatorController>& Controllers() {
    // A local static is created on first use, so it is ready even if a controller is loaded during
    // static initialisation.
    static ContentCache<AnimatorController> cache;
    return cache;
}

}  // namespace

LoadResult<AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& source) {
    // The false turns parse exceptions off, so bad text comes back as a discarded value.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) return LoadResult<AnimatorController>::Failure(source + ": not valid JSON");
    AnimatorControllerParser parser(source);
    if (!parser.Parse(root)) return LoadResult<AnimatorController>::Failure(parser.Error());
    return LoadResult<AnimatorController>::Success(std::move(parser).Take());
}

std::filesystem::path AnimatorController::ControllerFile(std::string_view path) {
    // "Models/Soldier" becomes Models/Soldier.animator.json under the resources folder.
    return AssetPaths::ResourcesDir() / (std::string(path) + ".animator.json");
}

LoadResult<std::shared_ptr<const AnimatorController>> AnimatorController::Load(std::string_view path) {
    using Result = LoadResult<std::shared_ptr<const AnimatorController>>;
    return Controllers().Get(ControllerFile(path), [](const std::filesystem::path& file) {
        const std::optional<std::string> text = ReadTextFile(file);
        if (!text) return Result::Failure(file.string() + ": animator not found");
        // The file path goes in as the source name, so parse errors already say which file and are
        // passed on unchanged.
        LoadResult<AnimatorController> parsed = Parse(*text, file.string());
        if (!parsed) return Result::Failure(parsed.Error());
        return Result::Success(std::make_shared<const AnimatorController>(std::move(parsed.Value())));
    });
}

// Controllers already handed out stay alive through their holders' shared pointers.
void AnimatorController::ClearCache() {
    Controllers().Clear();
}

// The index found here is also the parameter's place in Animator's value list; callers test for a
// negative result.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].m_Name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].m_Name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
