#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventRecord.h"
#include "game/core/Singleton.h"

namespace armory {

// The event bus: broadcasts by name between components that do not know each other. Synchronous
// and main-thread only; a callback may broadcast again (the nested broadcast finishes first).
class Dispatcher : public Singleton<Dispatcher> {
public:
    using Callback = std::function<void(EventRecord*)>;

    // The general-purpose record: one integer whose meaning depends on the event.
    struct Param : EventRecord {
        std::int32_t intValue = 0;
    };

    static Dispatcher& getInstance() { return Instance(); }

    // go is the observer's own scene object. One registration per (go, name): a second one is
    // refused and logged as an error.
    void AddObserver(engine::SceneObject& go, std::string_view name, Callback callback);
    // Nothing happens when go has no registration under name.
    void RemoveObserver(engine::SceneObject& go, std::string_view name);
    // Calls the callbacks registered under name when the broadcast starts, in registration order,
    // all with the same param (which may be null). Registrations changed by a callback take effect
    // from the next broadcast. Callbacks whose observer has been destroyed are skipped.
    void Notify(std::string_view name, EventRecord* param = nullptr);

private:
    struct Observer {
        engine::Ref<engine::SceneObject> go;
        Callback callback;
    };
    using Observers = std::vector<Observer>;

    // Observers destroyed without removing their registrations can never be called again; dropping
    // them keeps the lists from growing with every short-lived observer.
    static void DropDestroyed(Observers& observers);

    // Event name -> observers in registration order.
    std::map<std::string, Observers, std::less<>> m_mapCallback;
};

}  // namespace armory
