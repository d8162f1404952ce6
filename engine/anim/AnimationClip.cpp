/*
 * Turns a play time into key values: LocalTime wraps or clamps the time to the clip's length, and
 * a channel's Sample then blends the two keys around it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector4 ClipChannel::Sample(float time) const {
    if (m_Times.empty()) return Vector4(0.0f);
    if (time <= m_Times.front()) return m_Values.front();
    if (time >= m_Times.back()) return m_Values.back();
    // The two clamps above leave a time strictly inside the keys, so i runs from 1 to the last
    // index; with keys at 0, 1 and 3 and time 2, i is 2 and t is 0.5.
    const auto next = std::upper_bound(m_Times.begin(), m_Times.end(), time);
    const std::size_t i = static_cast<std::size_t>(next - m_Times.begin());
    const Vector4& a = m_Values[i - 1];
    if (m_Interpolation == ClipInterpolation::Step) return a;
    const Vector4& b = m_Values[i];
    const float t = (time - m_Times[i - 1]) / (m_Times[i] - m_Times[i - 1]);
    if (m_Property != ClipProperty::Rotation) return a + (b - a) * t;
    // The constructor takes w first, though keys store it last.
    const Quaternion q = glm::slerp(Quaternion(a.w, a.x, a.y, a.z), Quaternion(b.w, b.x, b.y, b.z), t);
    return {q.x, q.y, q.z, q.w};
}

AnimationClip::AnimationClip(std::string name, std::vector<ClipChannel> channels)
    : m_Name(std::move(name)), m_Channels(std::move(channels)) {
    for (const ClipChannel& channel : m_Channels)
        if (!channel.m_Times.empty()) m_Length = std::max(m_Length, channel.m_Times.back());
}

float AnimationClip::LocalTime(float time, bool loop) const {
    if (m_Length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(time, 0.0f, m_Length);
    const float wrapped = std::fmod(time, m_Length);
    // fmod keeps the sign, so in a 2 second loop time -0.5 becomes 1.5.
    return wrapped < 0.0f ? wrapped + m_Length : wrapped;
}

const AnimationClip* AnimationClips::Find(std::string_view name) const {
    for (const auto& clip : m_Clips)
        if (clip->Name() == name) return clip.get();
    return nullptr;
}

}  // namespace engine
