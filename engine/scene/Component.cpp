/*
 * Carries a component through its life-cycle callbacks and hands its timed routines to the
 * engine's scheduler. Flags record which callbacks have run, so Awake and OnDestroy come at most
 * once from here and OnEnable and OnDisable alternate. A callback may itself toggle the component,
 * so each flag is set before the call it guards. Start is only queued on activation and happens
 * later through RunStart. A zero m_FirstRoutine lets the routine calls return without asking the
 * scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Component::Component() = default;

Node& Component::GetNode() const { return m_Owner->GetNode(); }
const std::string& Component::Name() const { return m_Owner->Name(); }
bool Component::IsActiveAndEnabled() const { return m_Enabled && m_Owner && m_Owner->ActiveInHierarchy(); }
bool Component::TakesPartInFrame() const { return !m_Destroying && m_Owner && m_Owner->TakesPartInFrame(); }

Component::~Component() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    if (m_FirstRoutine != 0) engine.Routines().StopAll(*this);
    if (m_CreationOrder != 0) engine.Unregister(*this);
}

// Enabling under an inactive object only records the flag; the callbacks then wait for
// NotifyActivated. Disabling does not itself stop routines, unlike deactivation.
void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (!enabled) {
        // Even while its object is switching off and has not told this one yet: a switch-off
        // that a callback undoes half-way would otherwise leave it off without OnDisable.
        if (m_OnEnableCalled) {
            m_OnEnableCalled = false;
            OnDisable();
        }
        return;
    }
    if (m_Owner && m_Owner->ActiveInHierarchy() && !m_Destroying) NotifyActivated();
}

void Component::NotifyActivated() {
    if (!m_Awoken) {
        m_Awoken = true;
        Awake();
    }
    // Awake may have disabled this component, switched its object off, or already reached OnEnable
    // through SetEnabled, so everything is tested again.
    if (!m_Enabled || m_OnEnableCalled || m_Destroying || !m_Owner->ActiveInHierarchy()) return;
    m_OnEnableCalled = true;
    OnEnable();
    // m_StartQueued stays set, so toggling before Start has run cannot queue it twice.
    if (!m_Started && !m_StartQueued) {
        m_StartQueued = true;
        Engine::Current().QueueStart(*this);
    }
}

void Component::NotifyDeactivated() {
    if (m_OnEnableCalled) {
        m_OnEnableCalled = false;
        OnDisable();
    }
    // Routines belong to the active object: switching it off ends them.
    StopAllRoutines();
}

void Component::NotifyDestroyed() {
    StopAllRoutines();
    if (m_Awoken && !m_DestroyCalled) {
        m_DestroyCalled = true;
        OnDestroy();
    }
    // OnDestroy can start routines while m_Destroying is not set; this ends them too.
    StopAllRoutines();
}

void Component::RunStart() {
    m_Started = true;
    Start();
}

RoutineId Component::StartRoutine(Routine routine) {
    return StartTimed(std::move(routine), false);
}

RoutineId Component::StartTimed(Routine routine, bool invoke) {
    // Like a disabled object, one that is switched off cannot run routines.
    if (!m_Owner || !m_Owner->ActiveInHierarchy() || m_Destroying) return 0;
    Engine& engine = Engine::Current();
    return engine.Routines().Start(*this, std::move(routine), engine.GetTime(), invoke);
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0) Engine::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (m_FirstRoutine != 0 && Engine::HasCurrent()) Engine::Current().Routines().StopAll(*this);
}

// The action is a by-value parameter, so the coroutine keeps its own copy across the wait.
Routine Component::InvokeAfter(std::function<void()> action, float delaySeconds) {
    co_await Wait::Seconds(delaySeconds);
    action();
}

void Component::Invoke(std::function<void()> action, float delaySeconds) {
    StartTimed(InvokeAfter(std::move(action), delaySeconds), true);
}

void Component::CancelInvoke() {
    if (m_FirstRoutine != 0) Engine::Current().Routines().StopInvokes(*this);
}

bool Component::IsInvoking() const {
    return m_FirstRoutine != 0 && Engine::Current().Routines().HasInvokes(*this);
}

}  // namespace engine
