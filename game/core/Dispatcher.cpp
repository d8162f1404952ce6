#include "game/core/Dispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace armory {

void Dispatcher::AddObserver(engine::SceneObject& go, std::string_view name, Callback callback) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end()) entry = m_mapCallback.emplace(std::string(name), Observers{}).first;
    Observers& observers = entry->second;
    DropDestroyed(observers);
    if (std::any_of(observers.begin(), observers.end(), [&](const Observer& o) { return o.go == &go; })) {
        engine::Log::Error("Dispatcher: {} already observes \"{}\"; the second registration is ignored",
                           go.Name(), name);
        return;
    }
    observers.push_back({engine::Ref<engine::SceneObject>(&go), std::move(callback)});
}

void Dispatcher::RemoveObserver(engine::SceneObject& go, std::string_view name) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end()) return;
    Observers& observers = entry->second;
    DropDestroyed(observers);
    std::erase_if(observers, [&](const Observer& o) { return o.go == &go; });
}

void Dispatcher::Notify(std::string_view name, EventRecord* param) {
    auto entry = m_mapCallback.find(name);
    if (entry == m_mapCallback.end()) return;
    // A copy: callbacks may add and remove registrations while the broadcast runs.
    const Observers observers = entry->second;
    for (const Observer& observer : observers)
        if (observer.go && observer.callback) observer.callback(param);
}

void Dispatcher::DropDestroyed(Observers& observers) {
    std::erase_if(observers, [](const Observer& o) { return !o.go; });
}

}  // namespace armory
