/*
 * Keeps, for each event name, a list of registrations in order plus an index from observer
 * identity to list position. Removing blanks a slot instead of erasing it, so the positions of
 * later observers stay valid. Only adding triggers the compaction that closes the gaps and
 * rebuilds the index.
 */
#include "game/core/Dispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace armory {

void Dispatcher::AddObserver(engine::SceneObject& go, std::string_view name, Callback callback) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end()) entry = m_mapCallback.emplace(std::string(name), Observers{}).first;
    Observers& observers = entry->second;
    if (auto found = observers.slotOf.find(&go); found != observers.slotOf.end()) {
        // The index matches by address alone; the slot's reference tells a live duplicate from a
        // leftover entry.
        if (observers.slots[found->second].go == &go) {
            engine::Log::Error("Dispatcher: {} already observes \"{}\"; the second registration is ignored",
                               go.Name(), name);
            return;
        }
        Vacate(observers, found->second);  // a destroyed observer that lived at the same address
    }
    observers.slotOf.emplace(&go, observers.slots.size());
    observers.slots.push_back({engine::Ref<engine::SceneObject>(&go), std::move(callback)});
    if (observers.slots.size() >= observers.compactAt) Compact(observers);
}

void Dispatcher::RemoveObserver(engine::SceneObject& go, std::string_view name) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end()) return;
    Observers& observers = entry->second;
    auto found = observers.slotOf.find(&go);
    if (found != observers.slotOf.end()) Vacate(observers, found->second);
}

void Dispatcher::Notify(std::string_view name, EventRecord* param) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end()) return;
    // A copy: callbacks may add and remove registrations while the broadcast runs.
    const std::vector<Observer> observers = entry->second.slots;
    for (const Observer& observer : observers) {
        // Checked per call, since an earlier callback may have destroyed this observer; one merely
        // removed meanwhile is still called from the copy.
        const engine::SceneObject* go = observer.go.Get();
        if (go && !go->IsDestroying() && observer.callback) observer.callback(param);
    }
}

void Dispatcher::Vacate(Observers& observers, std::size_t slot) {
    Observer& observer = observers.slots[slot];
    // Must precede the reset below, which wipes the identity used as the key.
    observers.slotOf.erase(observer.go.Identity());
    observer = Observer{};
}

void Dispatcher::Compact(Observers& observers) {
    std::erase_if(observers.slots, [](const Observer& o) { return !o.go; });
    // Erasing shifted the survivors, so every stored position is renumbered.
    observers.slotOf.clear();
    for (std::size_t i = 0; i < observers.slots.size(); ++i)
        observers.slotOf.emplace(observers.slots[i].go.Identity(), i);
    // 5 survivors give a threshold of 16, 20 give 40.
    observers.compactAt = std::max(kFirstCompaction, 2 * observers.slots.size());
}

}  // namespace armory
