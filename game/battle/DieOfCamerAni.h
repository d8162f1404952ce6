#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace armory {

// On the battle's main camera: when the player dies the picture loses its colour in one second.
class DieOfCamerAni : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;

    void Show();
    bool Fading() const { return m_Fading; }

    void Update() override;

private:
    ARMORY_COMPONENT_ACCESS(DieOfCamerAni);

    bool m_Fading = false;
    float m_Elapsed = 0.0f;
};

}  // namespace armory
