#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a node's local rotation around the rotation it had when the tween started and ends
// exactly there. The path zigzags through random offsets, about vibrato per second, each one
// roughly opposite the last (within randomness degrees), shrinking towards the end with
// fadeOut. Runs linearly unless given another ease; From() has no meaning here and is ignored.
class ShakeRotationTween final : public Tween {
public:
    ShakeRotationTween(Node& node, float duration, const Vector3& strength, int vibrato, float randomness,
                       bool fadeOut);

private:
    void Capture() override;
    void Apply(float progress) override;
    // A shake has no end value to go on from or come from.
    void Increment() override {}
    void Reverse() override {}

    Ref<SceneObject> m_Owner;
    Vector3 m_Strength;
    int m_Vibrato;
    float m_Randomness;
    bool m_FadeOut;
    Quaternion m_Start{1.0f, 0.0f, 0.0f, 0.0f};
    // Euler offsets in degrees, evenly spaced in time; the first and the last are zero.
    std::vector<Vector3> m_Offsets;
    Settings m_SettingsStorage;  // last: see Tween::Settings
};

}  // namespace engine
