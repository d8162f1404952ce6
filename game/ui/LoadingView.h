#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIBase.h"

namespace engine {
class Image;
class SceneLoadOperation;
class Text;
}  // namespace engine

namespace armory {

// The loading screen ("Loading") in front of a level: loads the scene in the background with its
// activation held, fills the bar at most 2 points a frame and never ahead of the load, and lets
// the new scene in once the bar is full. It goes with the scene it was opened in.
class Loading : public UIBase {
public:
    static constexpr float kStepPerFrame = 2.0f;

    // obj is the name of the scene to load (std::string).
    void Show(const std::any& obj) override;
    void Update() override;

    // The marker that travels along the bar.
    engine::Ref<engine::SceneObject> rotateObj;
    engine::Ref<engine::Image> loadingSlider;
    engine::Ref<engine::Text> loadingText;

    std::shared_ptr<engine::SceneLoadOperation> asyncOperation;
    // Shown progress, 0 to 100.
    float nowProcess = 0.0f;
    // The marker's local positions at 0 % and 100 %.
    engine::Vector3 startPos{0.0f};
    engine::Vector3 endPos{0.0f};

protected:
    ARMORY_COMPONENT_ACCESS(Loading);
    void OnStart() override;

private:
    engine::Routine loadAsync(std::string sceneName);
};

}  // namespace armory
