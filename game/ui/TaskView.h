#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
}

namespace armory {

// The day's three tasks, one row each (made from the row template itemObj), built once when the
// view first runs. It does not take the back key: the board keeps it.
class TaskView : public UIBase {
public:
    // From this player level on the list carries the medium-rectangle ad.
    static constexpr int kAdsAboveLevel = 2;
    // Rows stack downwards from the container's origin.
    static constexpr float kRowSpacing = 300.0f;

    engine::Ref<engine::SceneObject> itemConitner;
    engine::ResourcePath itemObj;
    engine::Ref<engine::Button> btnBack;

protected:
    ARMORY_COMPONENT_ACCESS(TaskView);

    void OnAwake() override;
    void OnStart() override;

private:
    void OnbtnBackClick(engine::Node& node);
};

}  // namespace armory
