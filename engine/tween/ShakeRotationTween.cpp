/*
 * Plans the whole shake once and then plays it back. Capture draws a list of random offsets when
 * the tween starts, and Apply interpolates along that list without drawing anything new, so equal
 * progress gives an equal rotation and further loops repeat the same shake.
 */
#include "engine/tween/ShakeRotationTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-4f;

// Axes with no strength do not shake at all.
Vector3 ActiveAxes(const Vector3& strength) {
    // A mask to multiply with; a negative strength still counts as active.
    return {strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
            strength.z != 0.0f ? 1.0f : 0.0f};
}

Vector3 RandomVector(Random& random) {
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// A random unit direction within the active axes (zero when there are none).
Vector3 RandomDirection(Random& random, const Vector3& axes) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Vector3 v = RandomVector(random) * axes;
        // Draws too short to normalise are thrown away. With no active axes every attempt fails
        // and the fallback returns the zero mask.
        if (glm::length(v) > kTiny) return glm::normalize(v);
    }
    return axes.x != 0.0f ? Vector3(1, 0, 0) : axes.y != 0.0f ? Vector3(0, 1, 0) : axes;
}

// The previous direction turned around, then tilted by up to randomness degrees.
Vector3 NextDirection(Random& random, const Vector3& previous, const Vector3& axes, float randomness) {
    const Vector3 opposite = -previous;
    // Perpendicular to the previous direction, so the angle below is the full tilt away from the
    // opposite one.
    const Vector3 axis = glm::cross(previous, RandomVector(random));
    const float angle = random.Range(-randomness, randomness);
    Vector3 v = glm::length(axis) > kTiny
                    ? glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * opposite
                    : opposite;
    // The tilt can lean into inactive axes; drop those parts and restore unit length. If nothing
    // usable is left, the plain opposite serves.
    v *= axes;
    return glm::length(v) > kTiny ? glm::normalize(v) : opposite;
}

}  // namespace

ShakeRotationTween::ShakeRotationTween(Node& node, float duration, const Vector3& strength, int vibrato,
                                       float randomness, bool fadeOut)
    : Tween(Ref<const Object>(&node.Owner()), duration, m_SettingsStorage),
      m_Owner(&node.Owner()),
      m_Strength(strength),
      m_Vibrato(vibrato),
      m_Randomness(std::clamp(randomness, 0.0f, 180.0f)),
      m_FadeOut(fadeOut) {
    // Replaces the base class's OutQuad. It resets the curve in the settings, so it must wait for
    // the body, when m_SettingsStorage has been constructed.
    SetEase(Ease::Linear);
}

void ShakeRotationTween::Capture() {
    m_Start = m_Owner->GetNode().LocalRotation();

    // At least one shake, even for a very short tween. Vibrato 10 over 0.5 seconds gives 5 shakes,
    // so 7 offsets with the zero ends.
    const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_Vibrato) * Duration())));
    const Vector3 axes = ActiveAxes(m_Strength);
    Random& random = Random::Current();
    m_Offsets.assign(1, Vector3(0.0f));
    Vector3 direction = RandomDirection(random, axes);
    for (int i = 1; i <= shakes; ++i) {
        // With 5 shakes the factors fall from 5/6 to 1/6, leaving the last step to the closing
        // zero.
        const float fade = m_FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes + 1) : 1.0f;
        m_Offsets.push_back(direction * m_Strength * fade);
        direction = NextDirection(random, direction, axes, m_Randomness);
    }
    m_Offsets.push_back(Vector3(0.0f));
}

void ShakeRotationTween::Apply(float progress) {
    Node& node = m_Owner->GetNode();
    const float segments = static_cast<float>(m_Offsets.size() - 1);
    const float position = std::clamp(progress, 0.0f, 1.0f) * segments;
    // Returns the captured rotation itself at both ends, and keeps index + 1 below within the
    // list.
    if (position <= 0.0f || position >= segments) {
        node.SetLocalRotation(m_Start);
        return;
    }
    // With 7 offsets, progress 0.25 is position 1.5: halfway between offsets 1 and 2.
    const auto index = static_cast<std::size_t>(position);
    const float f = position - static_cast<float>(index);
    const Vector3 offset = m_Offsets[index] + (m_Offsets[index + 1] - m_Offsets[index]) * f;
    // Built from the start rotation each time, so offsets do not pile up over frames.
    node.SetLocalRotation(m_Start * QuaternionFromEuler(offset));
}

}  // namespace engine
