#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Finding and calling pointer handlers on scene objects.
class PointerEvents {
public:
    // Whether the object has an enabled component implementing Handler.
    template <class Handler>
    static bool HasHandler(const SceneObject& object) {
        for (const auto& component : object.Components())
            if (Listens(*component) && dynamic_cast<Handler*>(component.get())) return true;
        return false;
    }

    // The object itself or its nearest parent that has a Handler; nullptr when none has.
    template <class Handler>
    static SceneObject* FindHandlerObject(SceneObject* object) {
        for (SceneObject* o = object; o; o = o->Parent())
            if (HasHandler<Handler>(*o)) return o;
        return nullptr;
    }

    // Calls call(handler) on every enabled Handler of the object. The handlers are gathered
    // first: one of them may add components or switch others off.
    template <class Handler, class Call>
    static void Execute(SceneObject* object, Call&& call) {
        if (!object) return;
        std::vector<Ref<Component>> handlers;
        for (const auto& component : object->Components())
            if (Listens(*component) && dynamic_cast<Handler*>(component.get()))
                handlers.emplace_back(component.get());
        for (const Ref<Component>& handler : handlers)
            if (Component* component = handler.Get(); component && Listens(*component))
                call(*dynamic_cast<Handler*>(component));
    }

private:
    static bool Listens(const Component& component) {
        return !component.IsDestroying() && component.IsActiveAndEnabled();
    }
};

}  // namespace engine
