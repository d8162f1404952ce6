/*
 * Awake stores the component in a file-local handle that Instance() reads, so the last one to wake
 * wins.
 */
#include "game/core/HideSceneObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace armory {

namespace {
engine::Ref<HideSceneObject> s_Instance;
}

HideSceneObject* HideSceneObject::Instance() {
    return s_Instance.Get();
}

void HideSceneObject::Awake() {
    s_Instance = this;
}

ARMORY_COMPONENT(HideSceneObject) {}

}  // namespace armory
