#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

enum class ClipProperty { Translation, Rotation, Scale };
enum class ClipInterpolation { Linear, Step };

// The keys of one property of one node. Values are x, y, z for translation and scale and a
// quaternion's x, y, z, w for rotation.
struct ClipChannel {
    // From the animated object down ("Body/ArmL"); empty for the object itself.
    std::string m_Path;
    ClipProperty m_Property = ClipProperty::Translation;
    ClipInterpolation m_Interpolation = ClipInterpolation::Linear;
    std::vector<float> m_Times;  // seconds, rising
    std::vector<Vector4> m_Values;

    // The value at time (clamped to the first and last key).
    Vector4 Sample(float time) const;
};

// A named keyframe animation of a node tree. Whether it loops is up to whoever plays it.
class AnimationClip {
public:
    AnimationClip(std::string name, std::vector<ClipChannel> channels);

    const std::string& Name() const { return m_Name; }
    // The time of the last key of any channel.
    float Length() const { return m_Length; }
    const std::vector<ClipChannel>& Channels() const { return m_Channels; }

    // A play time brought into the clip: wrapped for a loop, held at the ends otherwise.
    float LocalTime(float time, bool loop) const;

private:
    std::string m_Name;
    std::vector<ClipChannel> m_Channels;
    float m_Length = 0.0f;
};

// The clips of one model, found by name.
class AnimationClips {
public:
    void Add(std::shared_ptr<const AnimationClip> clip) { m_Clips.push_back(std::move(clip)); }
    // nullptr for a name no clip has.
    const AnimationClip* Find(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimationClip>>& All() const { return m_Clips; }

private:
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
};

}  // namespace engine
