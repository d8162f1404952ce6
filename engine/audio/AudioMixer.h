#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RenderWorker.h"

namespace engine {

// The voices that are playing, and the mix of them for an output device. Sources start and
// stop voices on the main thread; the device pulls the mix on its own thread; clips are
// rendered on a background thread. Without an attached output nobody pulls and no samples are
// ever rendered.
class AudioMixer {
public:
    using VoiceId = std::uint64_t;
    using ClipPtr = std::shared_ptr<const AudioClip>;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer the audio sources and the device use.
    static AudioMixer& Main();

    // Main thread; returns at once. With an output attached the clip is rendered in the
    // background (once per clip). Until its samples are there the voice is silent but keeps
    // time, so it comes in where it would have been: music stays on the beat.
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
    // Whether the voice's samples are rendered (never without an output).
    bool IsReady(VoiceId id) const;

    // Main thread: from now on, clips are rendered at sampleRate, the voices already playing
    // included (from their start). Detaching drops the rendered samples and any render still
    // under way.
    void AttachOutput(int sampleRate);
    void DetachOutput();
    int SampleRate() const { return m_SampleRate; }
    // Clips whose samples are ready.
    std::size_t RenderedClipCount() const;

    // Main thread, for tests and loading screens: blocks until every asked render is done.
    void WaitForRenders();
    // While held no render starts; lets a test look at a voice whose samples are still coming.
    void HoldRenders(bool held);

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

    // With m_Mutex held: the clip's samples, asking for them once if they are not there yet.
    Samples Rendered(const ClipPtr& clip);
    // Worker thread: hands the samples to the cache and to the voices waiting for them.
    void Deliver(const ClipPtr& clip, std::uint64_t generation, Samples samples);
    // With m_Mutex held: forgets every render asked for and hands back the rendered clips.
    std::map<ClipPtr, Samples> DropRendered();
    void DropFinishedStops();  // with m_Mutex held
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    // Guards the voices and the cache against the device thread and the render worker.
    mutable std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    VoiceId m_NextId = 1;
    int m_SampleRate = 0;
    std::size_t m_FadeFrames = 0;
    std::map<ClipPtr, Samples> m_Rendered;  // null while the render is under way
    // Bumped whenever the cache is dropped, so a render asked for before is thrown away.
    std::uint64_t m_Generation = 0;
    // Last, so it is joined before anything its jobs touch goes away.
    RenderWorker m_Worker;
};

}  // namespace engine
