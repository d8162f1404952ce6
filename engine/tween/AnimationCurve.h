#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value per unit of time) on either side of the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbouring keys and flat before the first
// and after the last key. Used as a custom ease (time 0..1 to progress) and for tuned values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // Keeps the keys ordered by time; returns the index the key landed at.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return m_Keys; }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace engine
