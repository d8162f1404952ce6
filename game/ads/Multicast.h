#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace armory {

// A notification with any number of handlers, each filed under its owner so the owner can take
// all of its handlers off again (owners remove theirs before they are destroyed):
//
//     SDKMgr::WatchVideoClose.Add(this, [this] { SetVideoTime(); });
//     SDKMgr::WatchVideoClose.Remove(this);
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) { m_Handlers.push_back({owner, std::move(handler)}); }
    void Remove(const void* owner) {
        std::erase_if(m_Handlers, [owner](const Entry& e) { return e.owner == owner; });
    }
    std::size_t Count() const { return m_Handlers.size(); }

    // Calls the handlers in the order they were added. Handlers added or removed meanwhile take
    // effect from the next call.
    void Invoke(Args... args) const {
        const std::vector<Entry> handlers = m_Handlers;
        for (const Entry& e : handlers)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> m_Handlers;
};

}  // namespace armory
