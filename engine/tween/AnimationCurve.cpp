#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <iterator>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    const float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // After keys of equal time, so keys added in order keep their order.
    const auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    return static_cast<int>(std::distance(m_Keys.begin(), m_Keys.insert(at, key)));
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    // First key after time; the segment runs from the key before it.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; tangents are slopes, so they scale with the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
