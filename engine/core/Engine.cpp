#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"

namespace engine {

namespace {
Engine* s_Current = nullptr;
}

Engine::Engine() : m_Previous(s_Current) { s_Current = this; }

Engine::~Engine() {
    m_Scenes.DestroyAllScenes();
    s_Current = m_Previous;
}

Engine& Engine::Current() {
    assert(s_Current && "no engine is running");
    return *s_Current;
}

bool Engine::HasCurrent() { return s_Current != nullptr; }

void Engine::Step(float realDeltaSeconds, bool commit) {
    // 1. time
    m_Time.Advance(realDeltaSeconds);
    WallClock& clock = WallClock::Main();
    if (clock.IsManual()) clock.Advance(realDeltaSeconds);
    // 2. platform events become this frame's input
    if (m_PlatformEvents) m_PlatformEvents->Poll(*this);
    m_Input.BeginFrame();
    // 3-4. Start for components enabled before this frame, then Update
    RunStarts();
    RunUpdates(false);
    // 5. routines whose wait is over
    m_Routines.ResumeDue(m_Time);
    // 6. LateUpdate, then tweens
    RunUpdates(true);
    m_Tweens.Advance(m_Time);
    // 7. end of frame: routines, destroys, scene switches
    m_Routines.ResumeEndOfFrame(m_Time);
    ProcessDestroys();
    m_Scenes.AdvanceBackgroundLoads();
    m_Scenes.ApplyPendingLoads();
    ProcessDestroys();
    m_Tweens.DestroyEnded();  // the tweens of the objects that died
    if (m_LiveComponents * 2 < m_Components.size()) {
        std::erase_if(m_Components, [](const Registered& r) { return r.component == nullptr; });
        for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i].component->m_RegistryIndex = i;
    }
    // 8. the frame's writes in one transaction
    if (m_Store && commit) m_Store->CommitFrame();
    // 9. render
    if (m_Render) m_Render();
}

void Engine::RunStarts() {
    std::vector<Ref<Component>> queue;
    queue.swap(m_StartQueue);
    for (Ref<Component>& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        c->m_StartQueued = false;
        if (c->m_Started || c->m_Destroying) continue;
        // A component switched off before its first frame starts when it is switched on again.
        if (c->IsActiveAndEnabled()) c->RunStart();
    }
}

template <class Fn>
void Engine::ForEachLive(std::uint8_t pass, Fn fn) {
    // Components created during the pass are not visited: they have not started yet.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (pass != kEveryComponent && !(m_Components[i].passes & pass)) continue;
        Component* c = m_Components[i].component;
        if (!c || !c->m_Started || c->m_Destroying || !c->IsActiveAndEnabled()) continue;
        c->m_RanDefaultFrameCall = false;
        fn(*c);
        // Destroying is deferred to the end of the frame, so the entry still holds c.
        if (c->m_RanDefaultFrameCall) m_Components[i].passes &= static_cast<std::uint8_t>(~pass);
    }
}

void Engine::RunUpdates(bool late) {
    if (late) ForEachLive(kLateUpdatePass, [](Component& c) { c.LateUpdate(); });
    else ForEachLive(kUpdatePass, [](Component& c) { c.Update(); });
}

void Engine::NotifyFocus(bool hasFocus) {
    ForEachLive(kEveryComponent, [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::NotifyPause(bool paused) {
    ForEachLive(kEveryComponent, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = m_Components[i].component; c && !c->m_Destroying && c->IsActiveAndEnabled())
            c->OnApplicationQuit();
}

void Engine::Register(Component& component) {
    component.m_CreationOrder = m_NextCreationOrder++;
    component.m_RegistryIndex = m_Components.size();
    m_Components.push_back({&component, kUpdatePass | kLateUpdatePass});
    ++m_LiveComponents;
}

void Engine::Unregister(Component& component) {
    const std::size_t i = component.m_RegistryIndex;
    if (i < m_Components.size() && m_Components[i].component == &component) {
        m_Components[i].component = nullptr;
        --m_LiveComponents;
    }
}

void Engine::QueueStart(Component& component) { m_StartQueue.emplace_back(&component); }

void Engine::QueueDestroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        m_DelayedDestroys.push_back(
            {Ref<SceneObject>(&object), m_Time.time + delaySeconds, m_NextDelayedDestroy++});
        std::push_heap(m_DelayedDestroys.begin(), m_DelayedDestroys.end(), DelayedDestroy::Later);
    } else {
        m_DestroyQueue.emplace_back(&object);
    }
}

void Engine::QueueDestroy(Component& component) { m_ComponentDestroyQueue.emplace_back(&component); }

void Engine::ProcessDestroys() {
    while (!m_DelayedDestroys.empty() && m_DelayedDestroys.front().at <= m_Time.time + 1e-9) {
        std::pop_heap(m_DelayedDestroys.begin(), m_DelayedDestroys.end(), DelayedDestroy::Later);
        m_DestroyQueue.push_back(std::move(m_DelayedDestroys.back().object));
        m_DelayedDestroys.pop_back();
    }

    // OnDestroy may destroy more; keep going until nothing is left.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(m_ComponentDestroyQueue);
        for (Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!c || c->m_Destroying) continue;
            c->MarkDestroying();
            c->NotifyDeactivated();
            c->NotifyDestroyed();
            c->GetSceneObject().RemoveDestroyedComponents();
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(m_DestroyQueue);
        DestroyObjects(objects);
    }
}

void Engine::PrefetchForDestroy(const std::vector<Ref<SceneObject>>& objects, std::size_t next) const {
    // Destroying an object reads the object, its component list, its components and their
    // routines, each found through the one before: ask for each level a few objects ahead, the
    // deeper ones nearer, so that those reads overlap instead of waiting one after another.
    constexpr std::size_t kObjectAhead = 8, kListAhead = 6, kComponentsAhead = 4, kRoutinesAhead = 2;
    const auto ahead = [&](std::size_t distance) -> const SceneObject* {
        return next + distance < objects.size() ? objects[next + distance].Get() : nullptr;
    };
    if (next + kObjectAhead < objects.size()) PrefetchBytes(objects[next + kObjectAhead].Identity(), sizeof(SceneObject));
    if (const SceneObject* o = ahead(kListAhead)) o->PrefetchComponentList();
    if (const SceneObject* o = ahead(kComponentsAhead)) o->PrefetchComponents();
    if (const SceneObject* o = ahead(kRoutinesAhead))
        for (const auto& component : o->Components()) m_Routines.PrefetchFirstRoutine(*component);
    if (const SceneObject* o = ahead(kRoutinesAhead / 2))
        for (const auto& component : o->Components()) m_Routines.PrefetchSecondRoutine(*component);
}

void Engine::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> parents;
    std::vector<Scene*> scenes;
    {
        // Their routines end here and are destroyed together once the callbacks are over, while
        // the objects still live.
        RoutineScheduler::CallScope routines(m_Routines);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            PrefetchForDestroy(objects, i);
            SceneObject* o = objects[i].Get();
            if (!o || o->IsDestroying()) continue;
            o->MarkDestroying();
            o->RefreshActiveInHierarchy();
            o->RunDestroyCallbacks();
        }
    }
    // Destroyed objects cannot move, so each now hangs where it was queued; the lists that hold
    // them let go of all of theirs in one pass each.
    for (const Ref<SceneObject>& ref : objects) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        // Siblings are mostly queued together: a repeat of the last list is not noted again.
        if (SceneObject* parent = o->Parent()) {
            // One whose parent is being destroyed goes with its parent.
            if (!parent->IsDestroying() && (parents.empty() || parents.back() != parent)) parents.push_back(parent);
        } else if (Scene* scene = o->GetScene()) {
            if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        }
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    std::sort(scenes.begin(), scenes.end());
    scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
    std::vector<std::unique_ptr<SceneObject>> freed;
    for (SceneObject* parent : parents) parent->TakeDestroyedChildren(freed);
    for (Scene* scene : scenes) {
        std::vector<std::unique_ptr<SceneObject>> roots = scene->TakeDestroyedRoots();
        std::move(roots.begin(), roots.end(), std::back_inserter(freed));
    }
    // Freeing an object lets go of its tweens, which were last read long ago.
    for (std::size_t i = 0; i < freed.size(); ++i) {
        if (i + kPrefetchDistance < freed.size()) TweenManager::PrefetchFirstTween(*freed[i + kPrefetchDistance]);
        if (i + kPrefetchDistance / 2 < freed.size())
            TweenManager::PrefetchFirstTweenSettings(*freed[i + kPrefetchDistance / 2]);
        freed[i].reset();
    }
}

}  // namespace engine
