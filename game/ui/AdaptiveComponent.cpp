#include "game/ui/AdaptiveComponent.h"

#include <algorithm>

#include "engine/ui/Screen.h"

namespace armory {

ARMORY_COMPONENT(AdaptiveComponent) {
    fields.Add("NormalPos", &AdaptiveComponent::NormalPos);
    fields.Add("MaxAdaptivePos", &AdaptiveComponent::MaxAdaptivePos);
}

namespace {

// The blend starts at 1.77 and is complete 0.45 later, at 2.22 (20:9 phones).
constexpr float kBlendStart = 1.77f;
constexpr float kBlendRange = 0.45f;
// The layout's own aspect. 1.77 rounds it down, so without this a 9:16 screen would already
// move the element by a fraction; the layout is right as it is there.
constexpr float kLayoutAspect = 1920.0f / 1080.0f;

}  // namespace

void AdaptiveComponent::Start() {
    const float r =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    engine::Node& node = GetNode();
    if (r <= 1.0f) {
        node.SetLocalPosition(NormalPos);
        return;
    }
    const float k = (r - kBlendStart) / kBlendRange;
    if (k > 0.0f && r > kLayoutAspect)
        node.SetLocalPosition(NormalPos + (MaxAdaptivePos - NormalPos) * std::min(k, 1.0f));
}

}  // namespace armory
