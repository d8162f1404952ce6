/*
 * Sums the playing voices into a mono buffer, while a worker renders their clips to samples. Start
 * asks for a render on a clip's first use, Deliver later hands the samples to the voices waiting
 * for them, and Mix advances positions and fades. m_Mutex guards the voices, the rendered samples,
 * the sample rate and the generation number; Rendered, DropRendered, DropFinishedStops and Find
 * expect their caller to hold it. With a sample rate of 0 there is no output and nothing is
 * rendered.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/audio/Limiter.h"

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::Samples AudioMixer::Rendered(const ClipPtr& clip) {
    if (m_SampleRate == 0) return nullptr;
    // The null entry marks the render as requested, so a second voice of the same clip does not
    // queue another. The job takes the rate and generation by value, as both may change before it
    // runs.
    auto [it, added] = m_Rendered.try_emplace(clip);
    if (added)
        m_Worker.Push([this, clip, rate = m_SampleRate, generation = m_Generation] {
            Deliver(clip, generation, std::make_shared<const std::vector<float>>(clip->Render(rate)));
        });
    return it->second;
}

void AudioMixer::Deliver(const ClipPtr& clip, std::uint64_t generation, Samples samples) {
    std::lock_guard lock(m_Mutex);
    if (generation != m_Generation) return;  // the output went away or changed rate meanwhile
    m_Rendered[clip] = samples;
    for (Voice& voice : m_Voices) {
        // Voices that already have samples keep them and their position.
        if (voice.clip != clip || voice.samples) continue;
        // Where the voice would be by now; a one-shot that ran out stays silent.
        if (voice.loop && !samples->empty()) voice.position %= samples->size();
        voice.samples = samples;
    }
}

AudioMixer::VoiceId AudioMixer::Start(ClipPtr clip, float volume, bool loop) {
    if (!clip) return 0;
    Voice voice;
    voice.volume = volume;
    voice.loop = loop;
    std::lock_guard lock(m_Mutex);
    // Must come before the clip is moved into the voice on the next line.
    voice.samples = Rendered(clip);
    voice.clip = std::move(clip);
    DropFinishedStops();
    voice.id = m_NextId++;
    m_Voices.push_back(std::move(voice));
    return m_Voices.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(m_Mutex);
    DropFinishedStops();
    Voice* voice = Find(id);
    if (!voice) return;
    // A voice waiting for samples, or a one-shot past its end, makes no sound, so it can go at
    // once without a fade.
    const bool silent = !voice->samples || (!voice->loop && voice->position >= voice->samples->size());
    if (silent || m_FadeFrames == 0) {
        std::erase_if(m_Voices, [id](const Voice& v) { return v.id == id; });
        return;
    }
    voice->stopping = true;
    voice->fadeLeft = m_FadeFrames;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(m_Mutex);
    if (Voice* voice = Find(id)) voice->volume = volume;
}

bool AudioMixer::Has(VoiceId id) const {
    std::lock_guard lock(m_Mutex);
    return Find(id) != nullptr;
}

std::size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Voices.size();
}

std::optional<std::size_t> AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(m_Mutex);
    if (const Voice* voice = Find(id)) return voice->position;
    return std::nullopt;
}

bool AudioMixer::IsReady(VoiceId id) const {
    std::lock_guard lock(m_Mutex);
    const Voice* voice = Find(id);
    return voice && voice->samples;
}

std::size_t AudioMixer::RenderedClipCount() const {
    std::lock_guard lock(m_Mutex);
    return static_cast<std::size_t>(std::count_if(m_Rendered.begin(), m_Rendered.end(),
                                                  [](const auto& entry) { return entry.second != nullptr; }));
}

void AudioMixer::WaitForRenders() {
    m_Worker.WaitIdle();
}

void AudioMixer::HoldRenders(bool held) {
    m_Worker.Hold(held);
}

void AudioMixer::AttachOutput(int sampleRate) {
    std::map<ClipPtr, Samples> dropped;  // freed after the lock, not while the device waits
    std::lock_guard lock(m_Mutex);
    if (sampleRate != m_SampleRate) dropped = DropRendered();
    m_SampleRate = sampleRate;
    // Rounded up, so a fraction of a frame still counts as a whole one.
    m_FadeFrames = static_cast<std::size_t>(std::ceil(kFadeSeconds * sampleRate));
    for (Voice& voice : m_Voices) {
        voice.samples = Rendered(voice.clip);
        voice.position = 0;
    }
}

void AudioMixer::DetachOutput() {
    std::map<ClipPtr, Samples> dropped;
    std::lock_guard lock(m_Mutex);
    // Fades advance only in Mix, so without an output these voices would never finish.
    std::erase_if(m_Voices, [](const Voice& v) { return v.stopping; });
    for (Voice& voice : m_Voices) {
        voice.samples = nullptr;
        voice.position = 0;
    }
    // The map was declared before the lock, so its samples are freed after the mutex is released.
    dropped = DropRendered();
    m_SampleRate = 0;
    m_FadeFrames = 0;
}

std::map<AudioMixer::ClipPtr, AudioMixer::Samples> AudioMixer::DropRendered() {
    m_Worker.DropQueued();
    // DropQueued removes waiting jobs; the new number makes Deliver discard the result of one
    // already running.
    ++m_Generation;
    return std::exchange(m_Rendered, {});
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    {
        std::lock_guard lock(m_Mutex);
        for (Voice& voice : m_Voices) {
            if (!voice.samples) {
                voice.position += frames;  // keeps time until its samples come
                continue;
            }
            if (voice.samples->empty()) continue;
            const std::vector<float>& samples = *voice.samples;
            for (std::size_t i = 0; i < frames; ++i) {
                if (voice.position >= samples.size()) {
                    if (!voice.loop) {
                        voice.fadeLeft = 0;  // a stopping voice that ran out is done
                        break;
                    }
                    voice.position = 0;
                }
                float gain = voice.volume;
                if (voice.stopping) {
                    if (voice.fadeLeft == 0) break;
                    // The gain falls in a straight line: with 4 fade frames the factors are 4/4,
                    // 3/4, 2/4 and 1/4, and then the voice is silent.
                    gain *= static_cast<float>(voice.fadeLeft--) / static_cast<float>(m_FadeFrames);
                }
                out[i] += samples[voice.position++] * gain;
            }
        }
    }
    // Added voices can exceed the range of a single one, so the limiter works on the finished sum.
    // It needs only the buffer, so the lock is already released.
    Limiter::Apply(std::span<float>(out, frames));
}

void AudioMixer::DropFinishedStops() {
    // Only erased here, on the main thread, so the device thread never frees anything.
    std::erase_if(m_Voices, [](const Voice& v) { return v.stopping && v.fadeLeft == 0; });
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    // A voice fading out after Stop is gone as far as its source is concerned.
    auto it = std::find_if(m_Voices.begin(), m_Voices.end(),
                           [id](const Voice& v) { return v.id == id && !v.stopping; });
    return it == m_Voices.end() ? nullptr : &*it;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    // Casting const away is sound here because this overload runs only on a non-const mixer.
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

}  // namespace engine
