#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// Shakes its node (a camera's) about where it stands: Shake(strength, duration) moves it by up
// to strength units in a random direction each frame, dying away over duration seconds, and
// puts it back when done. A new shake while one runs takes the stronger of the two.
class CameraShake : public Component {
public:
    void Shake(float strength, float duration);
    bool Shaking() const { return m_Left > 0.0f; }
    void LateUpdate() override;
    void OnDisable() override;

private:
    ARMORY_COMPONENT_ACCESS(CameraShake);
    void Settle();

    float m_Strength = 0.0f;
    float m_Duration = 0.0f;
    float m_Left = 0.0f;
    Vector3 m_Offset{0.0f};
};

}  // namespace engine
