#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Component;
class KeyValueStore;
class SceneObject;

// Events of the platform (window system or script driver), read at the start of every frame.
class PlatformEvents {
public:
    virtual ~PlatformEvents() = default;
    // Feeds this frame's input and raises focus/pause/quit through the engine.
    virtual void Poll(class Engine& engine) = 0;
};

// The running engine: owns the frame clock, input, scenes, routines and tweens and runs the
// frame in its fixed order. One engine is current at a time; game code reaches it through the
// static accessors of Time, Input, Random and the scene helpers.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame. Headless runs pass the fixed step. A frame that does not commit is one in which
    // the process dies: its writes never reach the save.
    void Step(float realDeltaSeconds, bool commit = true);
    void StepFixed() { Step(m_FixedStep); }
    float FixedStep() const { return m_FixedStep; }
    void SetFixedStep(float seconds) { m_FixedStep = seconds; }

    Time& GetTime() { return m_Time; }
    Input& GetInput() { return m_Input; }
    Random& GetRandom() { return m_Random; }
    SceneManager& Scenes() { return m_Scenes; }
    RoutineScheduler& Routines() { return m_Routines; }
    TweenManager& Tweens() { return m_Tweens; }
    // The save; the engine commits its writes at the end of each frame.
    KeyValueStore* Store() const { return m_Store; }
    void SetStore(KeyValueStore* store) { m_Store = store; }
    void SetPlatformEvents(PlatformEvents* events) { m_PlatformEvents = events; }
    void SetRenderer(std::function<void()> render) { m_Render = std::move(render); }

    // Application notifications, delivered to every live component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

    // Component bookkeeping, called by components and scene objects.
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(SceneObject& object, float delaySeconds);
    void QueueDestroy(Component& component);
    std::size_t LiveComponentCount() const { return m_LiveComponents; }
    std::uint64_t NextCreationOrder() { return m_NextCreationOrder++; }

private:
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroys();
    // Runs the destroy callbacks of the objects, then frees them.
    void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    void PrefetchForDestroy(const std::vector<Ref<SceneObject>>& objects, std::size_t next) const;
    // Calls fn on every started, active component, or with a pass only on those still in it.
    template <class Fn>
    void ForEachLive(std::uint8_t pass, Fn fn);

    // A timer: a min-heap on the time, ties in the order asked.
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
        std::uint64_t order;
        static bool Later(const DelayedDestroy& a, const DelayedDestroy& b) {
            return a.at != b.at ? a.at > b.at : a.order > b.order;
        }
    };

    Time m_Time;
    Input m_Input;
    Random m_Random;
    SceneManager m_Scenes;
    RoutineScheduler m_Routines;
    TweenManager m_Tweens;
    KeyValueStore* m_Store = nullptr;
    PlatformEvents* m_PlatformEvents = nullptr;
    std::function<void()> m_Render;
    float m_FixedStep = 1.0f / 60.0f;
    bool m_QuitRequested = false;

    // Creation order; destroyed components leave a hole that is compacted between frames. Each
    // entry also says which frame passes still call the component: one whose type does without
    // Update or LateUpdate drops out of that pass after its first call, and the pass no longer
    // reads it at all.
    struct Registered {
        Component* component;
        std::uint8_t passes;
    };
    static constexpr std::uint8_t kEveryComponent = 0;
    static constexpr std::uint8_t kUpdatePass = 1;
    static constexpr std::uint8_t kLateUpdatePass = 2;
    std::vector<Registered> m_Components;
    std::size_t m_LiveComponents = 0;
    std::vector<Ref<Component>> m_StartQueue;
    std::vector<Ref<SceneObject>> m_DestroyQueue;
    std::vector<Ref<Component>> m_ComponentDestroyQueue;
    std::vector<DelayedDestroy> m_DelayedDestroys;
    std::uint64_t m_NextDelayedDestroy = 0;
    std::uint64_t m_NextCreationOrder = 1;
    Engine* m_Previous = nullptr;
};

}  // namespace engine
