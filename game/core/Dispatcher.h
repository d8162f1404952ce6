#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // from the next broadcast. Callbacks whose observer is being or has been destroyed are skipped.
    void Notify(std::string_view name, EventRecord* param = nullptr);

private:
    struct Observer {
        engine::Ref<engine::SceneObject> go;
        Callback callback;
    };
    // Registration order with the slot of each observer, so adding and removing cost the same
    // however many observe a name. Removed registrations leave an empty slot until the next
    // compaction.
    struct Observers {
        std::vector<Observer> slots;
        std::unordered_map<const void*, std::size_t> slotOf;  // by the observer's identity
        std::size_t compactAt = kFirstCompaction;
    };
    static constexpr std::size_t kFirstCompaction = 16;

    static void Vacate(Observers& observers, std::size_t slot);
    // Observers destroyed without removing their registrations can never be called again;
    // dropping them now and then, when the slots have doubled, keeps the lists from growing
    // with every short-lived observer at a constant cost per registration.
    static void Compact(Observers& observers);

    // Event name -> observers.
    std::map<std::string, Observers, std::less<>> m_mapCallback;
};

}  // namespace armory
