#pragma once

#include <memory>
#include <type_traits>

#include "game/core/SingletonRegistry.h"

namespace armory {

// One globally reachable T, made on first use: class PlayerModel : public Singleton<PlayerModel>.
// It lives until the process ends or until SingletonRegistry::ResetAll() (a relaunch of the game).
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static_assert(std::is_default_constructible_v<T>, "a singleton is made with its parameterless constructor");
        if (!instacne) {
            instacne = std::make_unique<T>();
            SingletonRegistry::Register([] { instacne.reset(); });
        }
        return *instacne;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instacne;
};

}  // namespace armory
