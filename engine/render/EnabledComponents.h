#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one type, in the order they were switched on, for the renderer to
// walk without searching the scenes. A component adds itself in OnEnable and removes itself in
// OnDisable and on destruction; adding or removing twice does nothing.
template <class T>
class EnabledComponents {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T& component) {
        if (std::find(Items().begin(), Items().end(), &component) == Items().end())
            Items().push_back(&component);
    }
    static void Remove(T& component) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), &component), items.end());
    }
    // Camera order depends on values that change at any time, so its owner sorts in place.
    static std::vector<T*>& Mutable() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
