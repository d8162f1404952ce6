/*
 * Runs a controller's states over time and mixes their clips into a pose. Setters write parameter
 * values into m_Values; Advance then starts at most one transition, moves the cross-fade on, and
 * adds the clips of the states in the fade to the mixer with their weights. Ready stands before
 * this work: it resolves clip names to pointers when they are out of date and enters the entry
 * state when nothing is playing. The controller's state and parameter indices are used directly on
 * m_StateClips and m_Values, so these must match the current controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/BlendWeights.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/model/ModelClips.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// CurrentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;
}

void Animator::Awake() {
    // A controller set from code before Awake wins over the path in the data.
    if (m_Controller || m_ControllerPath.Empty()) return;
    auto loaded = AnimatorController::Load(m_ControllerPath.Path());
    if (!loaded) ContentError::Fail(loaded.Error());
    SetController(loaded.Value());
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    // Indices in the values and the fade belong to the old controller, so parameters restart at 0
    // and playback is cleared; the next Ready enters the new entry state.
    m_Values.assign(m_Controller ? m_Controller->Parameters().size() : 0, 0.0f);
    m_Fade.Clear();
    m_ClipsResolved = false;
}

void Animator::SetClips(std::shared_ptr<const AnimationClips> clips) {
    m_Clips = std::move(clips);
    m_ClipsResolved = false;
}

void Animator::Report(std::string_view what, std::string_view name) const {
    // The key joins kind and name, such as "float:SpeedX", so the same name asked for as another
    // kind is logged separately.
    std::string key = std::string(what) + ":" + std::string(name);
    if (!m_Reported.insert(key).second) return;
    Log::Error("{}: the animator has no {} \"{}\"", GetSceneObject().Path(), what, name);
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index < 0 || m_Controller->Parameters()[static_cast<std::size_t>(index)].m_Type != type) {
        // Indexed by the enum's value, so the order here must follow AnimatorParameterType.
        static constexpr const char* kKinds[] = {"trigger", "bool", "float"};
        Report(kKinds[static_cast<int>(type)], name);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays at 1 from step to step until a transition uses it, ResetTrigger clears it
    // or the controller is set again.
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        m_Values[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        m_Values[static_cast<std::size_t>(i)] = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        m_Values[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        m_Values[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && m_Values[static_cast<std::size_t>(i)] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? m_Values[static_cast<std::size_t>(i)] : 0.0f;
}

const std::string& Animator::CurrentStateName() const {
    if (!m_Controller) return kNoState;
    // Before the first step nothing plays yet, so the state about to be entered is reported.
    const int state = m_Fade.Empty() ? m_Controller->EntryState() : m_Fade.Top().m_State;
    return m_Controller->States()[static_cast<std::size_t>(state)].m_Name;
}

float Animator::NormalizedTime() const {
    return m_Fade.Empty() ? 0.0f : m_Fade.Top().m_Normalized;
}

void Animator::Play(std::string_view state) {
    if (!Ready()) return;
    const int index = m_Controller->FindState(state);
    if (index < 0) return Report("state", state);
    Enter(index, 0.0f);
}

void Animator::ResolveClips() {
    m_ClipsResolved = true;
    // Clips already held, such as those from SetClips, are kept; otherwise the component's own
    // source goes before the controller's.
    if (!m_Clips)
        m_Clips = ModelClips::Of(GetSceneObject(),
                                 m_ClipSource.Empty() ? m_Controller->ClipSource() : m_ClipSource);
    // m_StateClips is refilled in the order of the controller's states, so a state index finds its
    // clips; the raw pointers stay valid as long as m_Clips holds the set.
    m_StateClips.clear();
    for (const AnimatorState& state : m_Controller->States()) {
        StateClips& clips = m_StateClips.emplace_back();
        auto add = [&](const std::string& name, const Vector2& at) {
            const AnimationClip* clip = m_Clips ? m_Clips->Find(name) : nullptr;
            if (!clip)
                ContentError::Fail(GetSceneObject().Path() + ": the animator's state \"" + state.m_Name +
                                   "\" plays the clip \"" + name + "\", which its model does not have");
            clips.m_Clips.push_back(clip);
            clips.m_Thresholds.push_back(at.x);
            clips.m_Points.push_back(at);
        };
        if (state.IsBlend())
            for (const BlendClip& blend : state.m_Blend) add(blend.m_Clip, blend.m_At);
        else
            add(state.m_Clip, Vector2(0.0f));
    }
    m_Mixer.Bind(GetSceneObject());
}

bool Animator::Ready() {
    if (!m_Controller) return false;
    if (!m_ClipsResolved) ResolveClips();
    if (m_Fade.Empty()) Enter(m_Controller->EntryState(), 0.0f);
    return true;
}

void Animator::Enter(int state, float fadeSeconds) {
    m_Fade.Start({state, 0.0f}, fadeSeconds);
}

bool Animator::Holds(const AnimatorTransition& transition, const Playing& current) const {
    // Normalised time keeps growing past 1 in a loop, so an exit time of 0.9 holds at 0.95 and
    // also at 1.3.
    if (transition.m_ExitTime && current.m_Normalized < *transition.m_ExitTime) return false;
    using Kind = AnimatorCondition::Kind;
    for (const AnimatorCondition& condition : transition.m_Conditions) {
        const float value = m_Values[static_cast<std::size_t>(condition.m_Parameter)];
        switch (condition.m_Kind) {
            case Kind::Trigger:
                if (value == 0.0f) return false;
                break;
            case Kind::BoolIs:
                if ((value != 0.0f) != condition.m_Bool) return false;
                break;
            case Kind::FloatGreater:
                // Both float tests are strict, so a value equal to the threshold fails.
                if (!(value > condition.m_Threshold)) return false;
                break;
            case Kind::FloatLess:
                if (!(value < condition.m_Threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::TryTransitions() {
    // Copied, since Enter changes the fade this comes from.
    const Playing current = m_Fade.Top();
    const auto& transitions = m_Controller->Transitions();
    // Any-state transitions first, then the current state's, each list in file order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& transition : transitions) {
            const bool any = transition.m_From == AnimatorTransition::kAnyState;
            if (any != (pass == 0)) continue;
            if (!any && transition.m_From != current.m_State) continue;
            // Without this check, a bool that stays true could restart the current state at each
            // step.
            if (any && transition.m_To == current.m_State && !transition.m_CanTransitionToSelf) continue;
            // Holds changes nothing, so a trigger stays set when another condition of its
            // transition fails.
            if (!Holds(transition, current)) continue;
            // A trigger is used up by the transition it fires.
            for (const AnimatorCondition& condition : transition.m_Conditions)
                if (condition.m_Kind == AnimatorCondition::Kind::Trigger)
                    m_Values[static_cast<std::size_t>(condition.m_Parameter)] = 0.0f;
            Enter(transition.m_To, transition.m_Duration);
            return;
        }
    }
}

void Animator::StateWeights(int index, std::vector<float>& weights) const {
    const AnimatorState& state = m_Controller->States()[static_cast<std::size_t>(index)];
    const StateClips& clips = m_StateClips[static_cast<std::size_t>(index)];
    // A single clip keeps this weight of 1; for a blend it sizes the list that BlendWeights fills.
    weights.assign(clips.m_Clips.size(), 1.0f);
    if (!state.IsBlend()) return;
    const float x = m_Values[static_cast<std::size_t>(state.m_BlendX)];
    if (state.m_BlendY < 0)
        BlendWeights::Along(clips.m_Thresholds, x, weights);
    else
        BlendWeights::Across(clips.m_Points, {x, m_Values[static_cast<std::size_t>(state.m_BlendY)]},
                             weights);
}

float Animator::StateLength(int state, const std::vector<float>& weights) const {
    // Weighted sum of the clip lengths: 1 s at 0.25 and 2 s at 0.75 give 1.75 s.
    float length = 0.0f;
    const auto& clips = m_StateClips[static_cast<std::size_t>(state)].m_Clips;
    for (std::size_t i = 0; i < clips.size(); ++i) length += clips[i]->Length() * weights[i];
    return length;
}

void Animator::Advance(float deltaSeconds) {
    if (!Ready()) return;
    const float step = deltaSeconds * m_Speed;
    // Transitions come first, so a state entered now already gets this step's fade and time; exit
    // times are compared with the time reached by the previous step.
    TryTransitions();
    m_Fade.Advance(step);
    m_Mixer.Begin();
    m_Fade.ForEach([&](Playing& playing, float layerWeight) {
        StateWeights(playing.m_State, m_Weights);
        const AnimatorState& state = m_Controller->States()[static_cast<std::size_t>(playing.m_State)];
        const float length = StateLength(playing.m_State, m_Weights);
        // Clips of a blend keep step: they share the state's normalised time. A still pose
        // counts as one second long, so exit times still come.
        playing.m_Normalized += step * state.m_Speed / (length > 0.0f ? length : 1.0f);
        const auto& clips = m_StateClips[static_cast<std::size_t>(playing.m_State)].m_Clips;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // With a 2 s clip, normalised 1.25 is 2.5 s, which becomes 0.5 s in a loop and is held
            // at 2 s otherwise.
            const float time = clips[i]->LocalTime(playing.m_Normalized * clips[i]->Length(), state.m_Loop);
            m_Mixer.Add(*clips[i], time, layerWeight * m_Weights[i]);
        }
    });
    m_Mixer.Apply();
}

}  // namespace engine
