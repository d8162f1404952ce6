#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Node;
class SceneObject;

// Behaviour attached to a scene object. The engine calls the life-cycle methods in the order of
// the frame: Awake and OnEnable when the object becomes active, Start in the next frame before
// its Update, then Update and LateUpdate each frame, OnDisable and OnDestroy at the end.
class Component : public Object {
public:
    Component();
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults do nothing and tell the engine so: it stops calling them on this component.
    virtual void Update() { m_RanDefaultFrameCall = true; }
    virtual void LateUpdate() { m_RanDefaultFrameCall = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject& GetSceneObject() const { return *m_Owner; }
    Node& GetNode() const;
    const std::string& Name() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return m_Destroying; }
    bool TakesPartInFrame() const override;
    std::uint64_t CreationOrder() const { return m_CreationOrder; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines; they end when this object is destroyed or deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls action after delaySeconds of game time; CancelInvoke drops all pending calls.
    void Invoke(std::function<void()> action, float delaySeconds);
    void CancelInvoke();
    bool IsInvoking() const;

    // Engine internals.
    void BindOwner(SceneObject& owner) { m_Owner = &owner; }
    void NotifyActivated();
    void NotifyDeactivated();
    void NotifyDestroyed();
    void MarkDestroying() { m_Destroying = true; }
    bool Awoken() const { return m_Awoken; }
    bool Started() const { return m_Started; }
    void RunStart();

private:
    friend class Engine;
    friend class RoutineScheduler;
    Routine InvokeAfter(std::function<void()> action, float delaySeconds);
    RoutineId StartTimed(Routine routine, bool invoke);

    SceneObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_OnEnableCalled = false;
    bool m_StartQueued = false;
    bool m_Started = false;
    bool m_Destroying = false;
    bool m_DestroyCalled = false;
    bool m_RanDefaultFrameCall = false;
    std::uint64_t m_CreationOrder = 0;
    std::size_t m_RegistryIndex = 0;
    // The newest of this component's routines (invokes included), kept by the scheduler; 0 when
    // none runs, so most components never need to ask it anything.
    RoutineId m_FirstRoutine = 0;
};

}  // namespace engine

// The scene object's templates need the complete component type and the other way round.
#include "engine/scene/SceneObject.h"
