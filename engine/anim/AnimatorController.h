#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "engine/assets/ResourcePath.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string m_Name;
    AnimatorParameterType m_Type = AnimatorParameterType::Float;
};

// One clip of a blend, at its threshold (one parameter) or point (two).
struct BlendClip {
    std::string m_Clip;
    Vector2 m_At{0.0f};
};

struct AnimatorState {
    std::string m_Name;
    // A single clip, or a blend of clips by one or two float parameters.
    std::string m_Clip;
    std::vector<BlendClip> m_Blend;
    int m_BlendX = -1;  // parameter indices
    int m_BlendY = -1;  // -1 for a blend along one parameter
    bool m_Loop = true;
    float m_Speed = 1.0f;

    bool IsBlend() const { return !m_Blend.empty(); }
};

struct AnimatorCondition {
    enum class Kind { Trigger, BoolIs, FloatGreater, FloatLess };
    int m_Parameter = -1;
    Kind m_Kind = Kind::Trigger;
    bool m_Bool = true;
    float m_Threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int m_From = kAnyState;
    int m_To = 0;
    std::vector<AnimatorCondition> m_Conditions;  // all must hold
    float m_Duration = 0.1f;                      // seconds of cross-fade
    std::optional<float> m_ExitTime;              // the source state's normalised time it waits for
    bool m_CanTransitionToSelf = false;           // any-state transitions only
};

// An animator's state machine as stored beside its model (Resources/PATH.animator.json):
//
//   { "clips": "Models/Soldier",                    optional: whose clips (else the object's model)
//     "parameters": { "Move": "trigger", "Squat": "bool", "SpeedX": "float" },
//     "entry": "Idle",                              optional: else the first state
//     "states": [
//       { "name": "Idle", "clip": "Idle" },
//       { "name": "Death", "clip": "Death", "loop": false, "speed": 1.5 },
//       { "name": "Walk", "blend": { "x": "SpeedX", "y": "SpeedY", "clips": [
//           { "clip": "Idle", "at": [0, 0] }, { "clip": "WalkSide", "at": [1, 0] },
//           { "clip": "WalkForward", "at": [0, 1] } ] } },
//       { "name": "Run", "blend": { "x": "SpeedY", "clips": [
//           { "clip": "Walk", "at": 0 }, { "clip": "Run", "at": 1 } ] } } ],
//     "transitions": [
//       { "from": "Idle", "to": "Walk", "conditions": [ { "trigger": "Move" } ], "duration": 0.2 },
//       { "from": "Idle", "to": "Squat", "conditions": [ { "bool": "Squat", "is": true } ] },
//       { "from": "Walk", "to": "Idle", "conditions": [ { "float": "SpeedY", "less": 0.1 } ] },
//       { "from": "Shoot", "to": "Idle", "exitTime": 1.0 },
//       { "from": "any", "to": "Death", "conditions": [ { "trigger": "Death" } ], "canTransitionToSelf":
//       false } ] }
//
// States loop unless "loop" is false (a once state holds its last frame). Float conditions take
// "greater" or "less". A transition needs conditions, an exit time or both; "duration" defaults
// to 0.1 s. Any-state transitions are tried first, then the current state's, in file order.
class AnimatorController {
public:
    static LoadResult<AnimatorController> Parse(std::string_view json, const std::string& source);
    // Shared and kept, like templates; failures are not kept.
    static LoadResult<std::shared_ptr<const AnimatorController>> Load(std::string_view path);
    static std::filesystem::path ControllerFile(std::string_view path);
    static void ClearCache();

    const ResourcePath& ClipSource() const { return m_ClipSource; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& States() const { return m_States; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_Transitions; }
    int EntryState() const { return m_Entry; }
    // -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    friend class AnimatorControllerParser;

    ResourcePath m_ClipSource;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
    int m_Entry = 0;
};

}  // namespace engine
