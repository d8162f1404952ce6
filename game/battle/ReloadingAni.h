#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace armory {

// A reload shown as six cartridges: one by one each turns white, flies to the start anchor and
// rides along with it while the anchor slides a sixth of the way to the end anchor. Runs once,
// then calls its close action and removes itself.
class ReloadingAni : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kSlideRate = 3.0f;

    void Init(std::function<void()> close);

    // The six cartridges are this object's children, in order.
    engine::Ref<engine::SceneObject> items;
    engine::Ref<engine::SceneObject> m_Start;
    engine::Ref<engine::SceneObject> m_End;
    std::function<void()> closeAction;

    void Start() override;

private:
    ARMORY_COMPONENT_ACCESS(ReloadingAni);

    engine::Routine Play();
};

}  // namespace armory
