#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The voices that are playing, and the mix of them for an output device. Sources start and
// stop voices on the main thread; the device pulls the mix on its own thread. Without an
// attached output nobody pulls and no samples are ever rendered.
class AudioMixer {
public:
    using VoiceId = std::uint64_t;
    using ClipPtr = std::shared_ptr<const AudioClip>;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer the audio sources and the device use.
    static AudioMixer& Main();

    // Main thread. With an output attached the clip is rendered here (once per clip), never on
    // the device's thread.
    VoiceId Start(ClipPtr clip, float volume, bool loop);
    // Fades the voice out over a few milliseconds (no click) and forgets it.
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    // Whether the voice plays (a stopped one does not, even while it fades).
    bool Has(VoiceId id) const;
    // Voices being mixed, fading ones included.
    std::size_t VoiceCount() const;
    // Samples played so far, wrapping for loops; nothing for an unknown voice.
    std::optional<std::size_t> Position(VoiceId id) const;

    // Main thread: from now on, clips are rendered at sampleRate, the voices already playing
    // included. Detaching drops the rendered samples.
    void AttachOutput(int sampleRate);
    void DetachOutput();
    int SampleRate() const { return m_SampleRate; }
    std::size_t RenderedClipCount() const { return m_Rendered.size(); }

    // Device thread: writes frames mono samples, the limited sum of every voice.
    void Mix(float* out, std::size_t frames);

    // A stopped voice fades out over this many seconds.
    static constexpr double kFadeSeconds = 0.005;

private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        VoiceId id = 0;
        ClipPtr clip;
        Samples samples;
        std::size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        std::size_t fadeLeft = 0;  // while stopping
        bool stopping = false;
    };

    Samples Rendered(const ClipPtr& clip);
    void DropFinishedStops();  // with m_Mutex held
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex m_Mutex;  // guards m_Voices against the device thread
    std::vector<Voice> m_Voices;
    VoiceId m_NextId = 1;
    int m_SampleRate = 0;
    std::size_t m_FadeFrames = 0;
    std::map<ClipPtr, Samples> m_Rendered;  // main thread only
};

}  // namespace engine
