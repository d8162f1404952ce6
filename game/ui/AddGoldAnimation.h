#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Decimal.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace armory {

// The floating "$" amount over a gun or the trash can. The board takes it from the pool
// "TextGoldTemplate" and calls Show; it rises a little and goes back to the pool 0.7 s later.
class AddGoldAnimation : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.7f;
    // Canvas units it rises while shown.
    static constexpr float kRise = 100.0f;

    // Under parent when it has no parent yet, at the anchor's world position.
    void Show(const Decimal& amount, engine::Node& parent, const engine::Node& anchor);

    void Update() override;

    float timer = 0.0f;
    engine::Ref<engine::Text> txt;
};

}  // namespace armory
