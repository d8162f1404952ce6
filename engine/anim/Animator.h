#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/CrossFade.h"
#include "engine/anim/PoseMixer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/scene/Component.h"

namespace engine {

// Runs a state machine (AnimatorController) over its object's node tree: game code sets
// triggers, bools and floats, transitions cross-fade between states, and each frame the
// states' clips are mixed into the pose. A name the controller does not have is logged once
// per animator and otherwise ignored.
class Animator : public Component {
public:
    void Awake() override;
    void Update() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetClips(std::shared_ptr<const AnimationClips> clips);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // "" without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Time in the current state in lengths of it (1.5 = one and a half plays).
    float NormalizedTime() const;
    bool IsInTransition() const { return m_Fade.Fading(); }
    // Cuts to a state at once, ignoring transitions.
    void Play(std::string_view state);
    // One step of the machine and the pose; Update does it with the frame's time.
    void Advance(float deltaSeconds);

    float m_Speed = 1.0f;

private:
    ARMORY_COMPONENT_ACCESS(Animator);

    struct Playing {
        int m_State = 0;
        float m_Normalized = 0.0f;
    };

    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void Report(std::string_view what, std::string_view name) const;
    bool Ready();
    void ResolveClips();
    bool Holds(const AnimatorTransition& transition, const Playing& current) const;
    void TryTransitions();
    void Enter(int state, float fadeSeconds);
    // The state's clips with their weights at the current parameter values.
    void StateWeights(int state, std::vector<float>& weights) const;
    float StateLength(int state, const std::vector<float>& weights) const;

    ResourcePath m_ControllerPath;
    ResourcePath m_ClipSource;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::shared_ptr<const AnimationClips> m_Clips;
    // Per state, its clips in the order of the state's blend (one for a single clip) and where
    // they stand in the blend.
    struct StateClips {
        std::vector<const AnimationClip*> m_Clips;
        std::vector<float> m_Thresholds;
        std::vector<Vector2> m_Points;
    };
    std::vector<StateClips> m_StateClips;
    std::vector<float> m_Values;  // per parameter; triggers and bools as 0 or 1
    ::engine::CrossFade<Playing> m_Fade;
    PoseMixer m_Mixer;
    std::vector<float> m_Weights;  // scratch
    bool m_ClipsResolved = false;
    mutable std::set<std::string, std::less<>> m_Reported;
};

}  // namespace engine
