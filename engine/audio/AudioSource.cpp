/*
 * Starts mixer voices for a component and keeps one list entry per sound, with its start in game
 * time. Begin makes the voice and the entry together; Stop, StopMain and Update take both away
 * together. Whether a sound is over is worked out from that start time and the clip's length, not
 * asked of the mixer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Game time: scaled, and the same for every component of the frame, so the order of updates
// never changes how long a sound lasts.
double Now() {
    return Engine::Current().GetTime().time;
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(ClipPtr clip) {
    // Giving the same clip again leaves it playing.
    if (clip == m_Clip) return;
    StopMain();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    // Each sound keeps its own scale, so a one-shot at 0.5 plays at 0.2 once the source goes to
    // 0.4.
    for (const Sound& sound : m_Sounds)
        AudioMixer::Main().SetVolume(sound.voice, m_Volume * sound.volumeScale);
}

void AudioSource::Play() {
    StopMain();
    if (m_Clip && IsActiveAndEnabled()) Begin(m_Clip, 1.0f, m_Loop, true);
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (clip && IsActiveAndEnabled())
        Begin(std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f), false, false);
}

void AudioSource::Begin(ClipPtr clip, float volumeScale, bool loop, bool main) {
    // The clip is moved only on the next line, as the voice needs it first.
    const AudioMixer::VoiceId voice = AudioMixer::Main().Start(clip, m_Volume * volumeScale, loop);
    m_Sounds.push_back({voice, std::move(clip), Now(), volumeScale, loop, main});
}

void AudioSource::Stop() {
    for (const Sound& sound : m_Sounds) AudioMixer::Main().Stop(sound.voice);
    m_Sounds.clear();
}

void AudioSource::StopMain() {
    // The predicate stops the voice while picking its entry for removal; one-shots stay.
    std::erase_if(m_Sounds, [](const Sound& sound) {
        if (sound.main) AudioMixer::Main().Stop(sound.voice);
        return sound.main;
    });
}

bool AudioSource::Finished(const Sound& sound) const {
    return !sound.loop && Now() - sound.startedAt >= sound.clip->Length();
}

bool AudioSource::IsPlaying() const {
    return std::any_of(m_Sounds.begin(), m_Sounds.end(),
                       [this](const Sound& sound) { return !Finished(sound); });
}

void AudioSource::Update() {
    std::erase_if(m_Sounds, [this](const Sound& sound) {
        if (!Finished(sound)) return false;
        AudioMixer::Main().Stop(sound.voice);
        return true;
    });
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
