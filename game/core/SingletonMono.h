#pragma once

#include <concepts>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace armory {

// One globally reachable component T on its own scene object that survives scene changes:
//
//     class SoundManager : public SingletonMono<SoundManager> {
//     public:
//         static constexpr const char* kTypeName = "SoundManager";  // name of the scene object
//     };
//
// Instance() is the only way one is made; a T placed in a scene by hand is not picked up. The slot
// is a weak handle, so once the object is destroyed (or its engine ends with a relaunch) the next
// Instance() makes a new one.
template <class T>
class SingletonMono : public engine::Component {
public:
    static T& Instance() {
        static_assert(std::convertible_to<decltype(T::kTypeName), const char*>,
                      "T names its scene object with static constexpr const char* kTypeName");
        if (T* current = instacne.Get()) return *current;
        engine::SceneObject& object = engine::SceneObject::Create(T::kTypeName);
        // Inactive until the slot is filled, so T's Awake already finds itself through Instance().
        object.SetActive(false);
        T& created = object.AddComponent<T>();
        instacne = engine::Ref<T>(&created);
        engine::SceneObject::DontDestroyOnLoad(object);
        object.SetActive(true);
        return created;
    }

    // The current instance or nullptr; never creates one (for code that runs during teardown).
    static T* GetCurrentInstance() { return instacne.Get(); }

protected:
    SingletonMono() = default;

private:
    static inline engine::Ref<T> instacne;
};

}  // namespace armory
