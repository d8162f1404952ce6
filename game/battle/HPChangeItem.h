#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class Image;
}  // namespace engine

namespace armory {

struct DamageArgs;

// The health bar over a damaged enemy (pool "HPItem"): the remaining health at once, the lost
// part draining to it in half a second. It goes back to its pool when the enemy dies or is gone.
class HPChangeItem : public engine::Component {
public:
    static constexpr const char* kPoolName = "HPItem";

    // isReceived: a bar already over this enemy, which drains on from where it stands.
    void Show(const DamageArgs& args, bool isReceived);

    engine::Ref<engine::Image> imgBeforeHP;
    engine::Ref<engine::Image> imgLaterHP;
    engine::Ref<engine::SceneObject> damageGo;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Canvas> UI_Canvas;
    // World offset above the enemy's feet.
    engine::Vector3 offset{0.0f, 2.2f, 0.0f};
    float timer = 0.0f;
    float current = 1.0f;
    float later = 1.0f;

    void Update() override;

private:
    ARMORY_COMPONENT_ACCESS(HPChangeItem);

    void Recycle();
};

}  // namespace armory
