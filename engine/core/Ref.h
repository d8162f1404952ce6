#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/LifeTable.h"
#include "engine/core/Object.h"

namespace engine {

// A non-owning handle that reads as empty once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object) {
        if (object) m_Life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Object && LifeTable::IsAlive(m_Life) ? m_Object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Two handles are equal when they point at the same live object (or are both empty).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    // Identity of the object the handle was made for, even after it died (for map keys).
    const void* Identity() const { return m_Object; }

private:
    T* m_Object = nullptr;
    LifeTable::Token m_Life{};
};

}  // namespace engine
