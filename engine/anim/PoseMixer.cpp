/*
 * Sums weighted clip samples per node property and writes the averages to the nodes. A clip's
 * channel paths are resolved once, on its first Add, into indices of m_Targets, so clips that
 * animate the same property of the same node meet in one target. Bind clears targets and bindings
 * together because those indices would otherwise point at nothing. Bindings are keyed by the
 * clip's address, so a clip must outlive its binding.
 */
#include "engine/anim/PoseMixer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Packs values in the x, y, z, w order that Apply unpacks.
Vector4 RestValue(const Node& node, ClipProperty property) {
    switch (property) {
        case ClipProperty::Translation:
            return Vector4(node.LocalPosition(), 0.0f);
        case ClipProperty::Scale:
            return Vector4(node.LocalScale(), 0.0f);
        case ClipProperty::Rotation:
            break;
    }
    const Quaternion& q = node.LocalRotation();
    return {q.x, q.y, q.z, q.w};
}

void AddWeighted(Vector4& sum, const Vector4& value, float weight, ClipProperty property) {
    // Quaternions q and -q are the same turn: add on the side of what is summed so far.
    const bool flip = property == ClipProperty::Rotation && glm::dot(sum, value) < 0.0f;
    // Against an empty sum the dot product is 0, so the first rotation goes in unflipped and sets
    // the side for the others.
    sum += (flip ? -value : value) * weight;
}

}  // namespace

void PoseMixer::Bind(SceneObject& root) {
    m_Root = Ref<SceneObject>(&root);
    m_Targets.clear();
    m_Clips.clear();
}

void PoseMixer::Begin() {
    for (Target& target : m_Targets) {
        target.m_Sum = Vector4(0.0f);
        target.m_Weight = 0.0f;
    }
    m_TotalWeight = 0.0f;
}

void PoseMixer::Add(const AnimationClip& clip, float localTime, float weight) {
    if (weight <= 0.0f || !m_Root) return;
    // This may append to m_Targets, so it must come before references into that vector are taken.
    // New targets start at zero weight, and Apply fills in the share of clips added earlier.
    const ClipBinding& binding = BindingOf(clip);
    const auto& channels = clip.Channels();
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const int index = binding.m_Targets[c];
        if (index < 0) continue;
        Target& target = m_Targets[static_cast<std::size_t>(index)];
        AddWeighted(target.m_Sum, channels[c].Sample(localTime), weight, target.m_Property);
        target.m_Weight += weight;
    }
    // Counted once per clip, even when some channels found no node; the gap to a target's own
    // weight is the share Apply takes from the rest value.
    m_TotalWeight += weight;
}

void PoseMixer::Apply() {
    if (m_TotalWeight <= 0.0f) return;
    for (Target& target : m_Targets) {
        // A property no clip touched this frame keeps its current value rather than going back to
        // rest.
        if (target.m_Weight <= 0.0f) continue;
        SceneObject* object = target.m_Object.Get();
        if (!object) continue;
        // With a clip of weight 0.75 at x = 4, another of 0.25 lacking the channel and a rest x of
        // 2, the result is 3 + 0.5 = 3.5.
        if (target.m_Weight < m_TotalWeight)
            AddWeighted(target.m_Sum, target.m_Rest, m_TotalWeight - target.m_Weight, target.m_Property);
        Node& node = object->GetNode();
        const Vector4 value = target.m_Sum / m_TotalWeight;
        switch (target.m_Property) {
            case ClipProperty::Translation:
                node.SetLocalPosition(Vector3(value));
                break;
            case ClipProperty::Scale:
                node.SetLocalScale(Vector3(value));
                break;
            case ClipProperty::Rotation:
                // A weighted sum of different unit quaternions is shorter than 1, hence the
                // normalising; the constructor takes w first.
                node.SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
                break;
        }
    }
}

const PoseMixer::ClipBinding& PoseMixer::BindingOf(const AnimationClip& clip) {
    auto [it, added] = m_Clips.try_emplace(&clip);
    if (added) {
        it->second.m_Targets.reserve(clip.Channels().size());
        for (const ClipChannel& channel : clip.Channels()) it->second.m_Targets.push_back(TargetOf(channel));
    }
    return it->second;
}

int PoseMixer::TargetOf(const ClipChannel& channel) {
    SceneObject* root = m_Root.Get();
    SceneObject* object = channel.m_Path.empty() ? root : root->FindChild(channel.m_Path);
    if (!object) return -1;
    for (std::size_t i = 0; i < m_Targets.size(); ++i)
        if (m_Targets[i].m_Object.Get() == object && m_Targets[i].m_Property == channel.m_Property)
            return static_cast<int>(i);
    // The rest value is read before this mixer first writes the property since Bind; later clips
    // sharing the target reuse it.
    m_Targets.push_back({Ref<SceneObject>(object), channel.m_Property,
                         RestValue(object->GetNode(), channel.m_Property), Vector4(0.0f), 0.0f});
    return static_cast<int>(m_Targets.size() - 1);
}

}  // namespace engine
