/*
 * Plays clips by feeding a stack of fading layers into a pose mixer. Play is a CrossFade of zero
 * seconds, which looks the clip up, binds the mixer if needed and pushes a layer; Update then
 * moves the layers on and mixes their samples into the nodes. Layers point into the clip set that
 * m_Clips keeps alive, so the two must be replaced together. A layer's time runs on unwrapped, and
 * looping is looked up by clip name whenever it matters.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/model/ModelClips.h"
#include "engine/time/Time.h"

namespace engine {

void ClipPlayer::Start() {
    // A clip started before Start runs is kept; the default does not replace it.
    if (m_PlayAutomatically && !m_DefaultClip.empty() && m_Fade.Empty()) Play(m_DefaultClip);
}

void ClipPlayer::Update() {
    Advance(Time::DeltaTime());
}

void ClipPlayer::SetClips(std::shared_ptr<const AnimationClips> clips) {
    m_Clips = std::move(clips);
    // The layers point into the old set, which may just have been freed, so they go before
    // anything samples them.
    m_Fade.Clear();
    // New clips may come with a new node tree (another model): bind again on the next play.
    m_Mixer = PoseMixer();
}

const AnimationClips* ClipPlayer::Clips() const {
    // A null result is not remembered, so the lookup runs again on the next call.
    if (!m_Clips) m_Clips = ModelClips::Of(GetSceneObject(), m_ClipSource);
    return m_Clips.get();
}

const AnimationClip* ClipPlayer::Lookup(std::string_view name) {
    const AnimationClips* clips = Clips();
    const AnimationClip* clip = clips ? clips->Find(name) : nullptr;
    if (!clip && m_Reported.emplace(name).second)
        Log::Error("{}: no clip is named \"{}\"", GetSceneObject().Path(), name);
    return clip;
}

bool ClipPlayer::Play(std::string_view clip) {
    return CrossFade(clip, 0.0f);
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    const AnimationClip* clip = Lookup(name);
    if (!clip) return false;
    // Binding on each play would take new rest values from whatever pose the last clip left.
    if (!m_Mixer.Bound()) m_Mixer.Bind(GetSceneObject());
    m_Fade.Start({clip, 0.0f}, fadeSeconds);
    m_Current = clip->Name();
    // The first frame of the clip shows at once, not a frame late.
    Advance(0.0f);
    return true;
}

void ClipPlayer::Stop() {
    // Nodes stay in the pose last written, and m_Current keeps its name.
    m_Fade.Clear();
}

bool ClipPlayer::TopRunning() const {
    if (m_Fade.Empty()) return false;
    const Playing& top = m_Fade.Top();
    return Loops(*top.m_Clip) || top.m_Time < top.m_Clip->Length();
}

bool ClipPlayer::IsPlaying() const {
    return TopRunning();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    // During a fade only the newest clip counts as playing.
    return TopRunning() && m_Fade.Top().m_Clip->Name() == clip;
}

float ClipPlayer::ClipLength(std::string_view clip) const {
    const AnimationClips* clips = Clips();
    const AnimationClip* found = clips ? clips->Find(clip) : nullptr;
    return found ? found->Length() : 0.0f;
}

void ClipPlayer::SetLoop(std::string_view clip, bool loop) {
    const auto it = std::find(m_LoopClips.begin(), m_LoopClips.end(), clip);
    if (loop && it == m_LoopClips.end()) m_LoopClips.emplace_back(clip);
    if (!loop && it != m_LoopClips.end()) m_LoopClips.erase(it);
}

bool ClipPlayer::Loops(const AnimationClip& clip) const {
    return std::find(m_LoopClips.begin(), m_LoopClips.end(), clip.Name()) != m_LoopClips.end();
}

void ClipPlayer::Advance(float deltaSeconds) {
    // A clip that played once to its end holds its last pose: nothing to redo.
    if (m_Fade.Empty() || (deltaSeconds > 0.0f && !m_Fade.Fading() && !TopRunning())) return;
    // The fade moves first, so layers that have just faded out are dropped before sampling. A
    // running fade gets here even when the newest clip has ended, because the older layers still
    // have weight to lose.
    m_Fade.Advance(deltaSeconds);
    m_Mixer.Begin();
    m_Fade.ForEach([&](Playing& playing, float weight) {
        playing.m_Time += deltaSeconds;
        m_Mixer.Add(*playing.m_Clip, playing.m_Clip->LocalTime(playing.m_Time, Loops(*playing.m_Clip)),
                    weight);
    });
    m_Mixer.Apply();
}

}  // namespace engine
