#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace armory {

// One item of the gun picker's carousel: it grows towards the carousel's centre and, each time it
// passes through the centre, tells the picker which item is there.
class DragItemComponent : public engine::Component {
public:
    using Handler = std::function<void(int index)>;
    // Scale at the centre; 1 from one item's width away.
    static constexpr float kMaxScale = 1.2f;
    // Within this share of an item's width of the centre the item counts as centred.
    static constexpr float kCentred = 0.05f;

    void Init(int itemIndex, engine::SceneObject& centre, Handler handler);
    engine::Image* Img() const { return img.Get(); }

    void Update() override;

private:
    ARMORY_COMPONENT_ACCESS(DragItemComponent);

    // 0 at the centre, 1 from one item's width away.
    float DistanceFromCentre() const;

    Handler m_Handler;
    engine::Ref<engine::SceneObject> m_Center;
    engine::Ref<engine::Image> img;
    int index = -1;
    bool sended = false;
};

}  // namespace armory
