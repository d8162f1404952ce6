#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace armory {

// Base of every scene's controller: it owns the references to the scene's canvas and its
// layer containers and hands them to the view manager when the scene wakes.
class SceneCtr : public engine::Component {
public:
    void Awake() final { OnAwake(); }

    engine::Ref<engine::SceneObject> m_Canvas;
    engine::Ref<engine::SceneObject> m_UIHide;
    engine::Ref<engine::SceneObject> m_UIActive;
    engine::Ref<engine::SceneObject> m_UIFirst;

protected:
    ARMORY_COMPONENT_ACCESS(SceneCtr);
    // Overrides call the base first.
    virtual void OnAwake();
};

}  // namespace armory
