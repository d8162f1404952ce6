#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/CrossFade.h"
#include "engine/anim/PoseMixer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time on its object's node tree, with cross-fades between them: a gun's
// "Shot" and "Reload". Clips named in m_LoopClips loop, the others play once and hold their
// last frame. The clips are those of the model at m_Clips, or of the object's own model.
class ClipPlayer : public Component {
public:
    void Start() override;
    void Update() override;

    void SetClips(std::shared_ptr<const AnimationClips> clips);
    // False, logged once per name, for a clip the model does not have.
    bool Play(std::string_view clip);
    bool CrossFade(std::string_view clip, float fadeSeconds = 0.3f);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clip) const;
    // Seconds; 0 for a clip the model does not have.
    float ClipLength(std::string_view clip) const;
    void SetLoop(std::string_view clip, bool loop);
    // The clip last started, "" before any.
    const std::string& CurrentClip() const { return m_Current; }

private:
    ARMORY_COMPONENT_ACCESS(ClipPlayer);

    struct Playing {
        const AnimationClip* m_Clip = nullptr;
        float m_Time = 0.0f;
    };

    const AnimationClips* Clips() const;
    const AnimationClip* Lookup(std::string_view name);
    bool Loops(const AnimationClip& clip) const;
    void Advance(float deltaSeconds);
    bool TopRunning() const;

    ResourcePath m_ClipSource;
    std::string m_DefaultClip;
    std::vector<std::string> m_LoopClips;
    bool m_PlayAutomatically = true;

    mutable std::shared_ptr<const AnimationClips> m_Clips;  // found on first use
    PoseMixer m_Mixer;
    ::engine::CrossFade<Playing> m_Fade;
    std::string m_Current;
    std::set<std::string, std::less<>> m_Reported;
};

}  // namespace engine
