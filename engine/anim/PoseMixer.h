#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class SceneObject;

// Mixes weighted samples of several clips into one pose of a node tree and writes it. A node
// property some of the clips do not animate takes its pose from when the tree was bound for
// their share, so a partial clip never drags a part to zero.
class PoseMixer {
public:
    // Clips are bound against root's tree: channel paths start below root.
    void Bind(SceneObject& root);
    bool Bound() const { return m_Root.Get() != nullptr; }

    // One frame: Begin, then Add each clip's sample, then Apply.
    void Begin();
    void Add(const AnimationClip& clip, float localTime, float weight);
    void Apply();

private:
    struct Target {
        Ref<SceneObject> m_Object;
        ClipProperty m_Property;
        Vector4 m_Rest;
        Vector4 m_Sum;
        float m_Weight;
    };
    struct ClipBinding {
        // Per channel of the clip, the index of its target; -1 when the path finds no node.
        std::vector<int> m_Targets;
    };

    const ClipBinding& BindingOf(const AnimationClip& clip);
    int TargetOf(const ClipChannel& channel);

    Ref<SceneObject> m_Root;
    std::vector<Target> m_Targets;
    std::unordered_map<const AnimationClip*, ClipBinding> m_Clips;
    float m_TotalWeight = 0.0f;
};

}  // namespace engine
