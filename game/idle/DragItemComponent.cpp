#include "game/idle/DragItemComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace armory {

void DragItemComponent::Init(int itemIndex, engine::SceneObject& centre, Handler handler) {
    index = itemIndex;
    m_Center = &centre;
    m_Handler = std::move(handler);
    // A recycled item shows another gun: its pass through the centre is a new one.
    sended = false;
}

float DragItemComponent::DistanceFromCentre() const {
    const engine::RectFrame item = engine::RectTransform::FrameOf(GetSceneObject());
    const engine::RectFrame centre = engine::RectTransform::FrameOf(*m_Center);
    const float pixelsPerUnit = glm::length(item.m_ToScreen.X());
    const float width = item.m_Rect.Width() * pixelsPerUnit;
    if (width <= 0.0f) return 1.0f;
    return std::min(std::abs(item.ScreenCenter().x - centre.ScreenCenter().x) / width, 1.0f);
}

void DragItemComponent::Update() {
    if (!m_Center) return;
    const float d = DistanceFromCentre();
    // The picture grows about its own centre; the item itself keeps the list's left-edge pivot, so
    // scaling it would move its centre away from the carousel's.
    engine::Node& grown = img ? img->GetNode() : GetNode();
    grown.SetLocalScale(engine::Vector3(kMaxScale + (1.0f - kMaxScale) * d));
    if (d >= kCentred) {
        sended = false;
    } else if (!sended) {
        sended = true;
        if (m_Handler) m_Handler(index);
    }
}

ARMORY_COMPONENT(DragItemComponent) {
    fields.Add("img", &DragItemComponent::img);
}

}  // namespace armory
