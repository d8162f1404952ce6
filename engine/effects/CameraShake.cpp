/*
 * Adds a random offset to the node's local position late in each frame and takes the previous one
 * off first, so offsets never pile up. Shake only records strength and time; LateUpdate does the
 * moving, and m_Offset remembers what must be subtracted again.
 */
#include "engine/effects/CameraShake.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

void CameraShake::Shake(float strength, float duration) {
    if (duration <= 0.0f || strength <= 0.0f) return;
    // The running shake counts at its faded strength: 0.4 with half its time left is 0.2, so a new
    // 0.3 replaces it and a new 0.1 is ignored.
    const float now = Shaking() ? m_Strength * m_Left / m_Duration : 0.0f;
    if (strength < now) return;
    m_Strength = strength;
    m_Duration = m_Left = duration;
}

void CameraShake::LateUpdate() {
    if (!Shaking()) return;
    Node& node = GetNode();
    // Whatever else moved the node this frame moved its resting place.
    const Vector3 rest = node.LocalPosition() - m_Offset;
    m_Left = std::max(m_Left - Time::DeltaTime(), 0.0f);
    if (!Shaking()) {
        m_Offset = Vector3(0.0f);
        node.SetLocalPosition(rest);
        return;
    }
    Random& random = Random::Current();
    const Vector3 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    const float length = glm::length(direction);
    // Scaling to unit length makes the offset depend on the fade alone; a near-zero direction
    // cannot be normalised.
    m_Offset = length > 1e-6f ? direction / length * (m_Strength * m_Left / m_Duration) : Vector3(0.0f);
    node.SetLocalPosition(rest + m_Offset);
}

void CameraShake::OnDisable() {
    Settle();
}

// Also ends the shake at once, so a disabled node is not left displaced.
void CameraShake::Settle() {
    GetNode().SetLocalPosition(GetNode().LocalPosition() - m_Offset);
    m_Offset = Vector3(0.0f);
    m_Left = 0.0f;
}

}  // namespace engine
