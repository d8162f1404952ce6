#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace armory {

// Reads the finger (or the mouse) and the keys each frame and broadcasts them for the player's
// controller: "TouchBegin", "TouchMove", "TouchEnd", "KeyDown", "KeyUp", "KeySpaceDown".
// Presses on the UI under m_graphicRaycaster are not drags.
class ScreenTouch : public engine::Component {
public:
    void Start() override;
    void Update() override;

    bool m_haveTouch = false;
    // The canvas whose UI takes presses away from aiming; none means every press aims.
    engine::Ref<engine::SceneObject> m_graphicRaycaster;
    engine::Vector3 m_lastTouch{0.0f};

private:
    ARMORY_COMPONENT_ACCESS(ScreenTouch);
    void Keys();
    void Pointer();
    bool OverUi(const engine::Vector2& position) const;

    engine::Ref<engine::ClipPlayer> m_weaponAnimation;
};

}  // namespace armory
