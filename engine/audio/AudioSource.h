#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

// A channel that plays clips: its own clip (looping if asked) and any number of overlapping
// one-shots. A sound lasts its clip's length in game time, on a device or not, so the game
// behaves the same headless; a looping clip plays until stopped. Switching the object off or
// destroying it stops everything it plays.
class AudioSource : public Component {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    ~AudioSource() override;

    // A new clip stops the one playing.
    void SetClip(ClipPtr clip);
    const ClipPtr& Clip() const { return m_Clip; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Loop() const { return m_Loop; }
    // 0..1; applies to what is playing too.
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }

    // Plays the clip from its start (again, if it was playing). Does nothing while switched off.
    void Play();
    // Plays clip once at Volume() * volumeScale, on top of whatever plays.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

    void Update() override;
    void OnDisable() override;

private:
    struct Sound {
        AudioMixer::VoiceId voice = 0;
        ClipPtr clip;
        double startedAt = 0.0;
        float volumeScale = 1.0f;
        bool loop = false;
        bool main = false;  // the source's own clip, not a one-shot
    };

    bool Finished(const Sound& sound) const;
    void Begin(ClipPtr clip, float volumeScale, bool loop, bool main);
    void StopMain();

    ClipPtr m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    std::vector<Sound> m_Sounds;
};

}  // namespace engine
