/*
 * Plays the mixer's output on the default audio device. Open starts SDL's audio system, opens the
 * device and stores its rate and channel count before playback begins. From then on SDL calls Fill
 * on its own thread, which pulls mono samples from the mixer and copies each one to every channel.
 * Close undoes this and does nothing when no device is open.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
// About 21 ms at 48 kHz: short enough for a gunshot to land on its frame.
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

SdlAudio::SdlAudio(AudioMixer& mixer) : m_Mixer(mixer) {}

SdlAudio::SdlAudio() : SdlAudio(AudioMixer::Main()) {}

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (m_Device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound: the audio system did not start (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudio::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts the sample format; the rate and the channel count are taken as the device has them.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        Log::Info(std::string("No sound: no audio device (") + SDL_GetError() + ")");
        // Pairs with the SDL_InitSubSystem above, since Close does nothing while m_Device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_SampleRate = got.freq;
    m_Channels = got.channels;
    // At least kBufferFrames long, and sized before the device starts because Fill reads it on the
    // audio thread.
    m_Mono.assign(std::max<std::size_t>(got.samples, kBufferFrames), 0.0f);
    m_Mixer.AttachOutput(m_SampleRate);
    m_Device = device;
    Log::Info("Sound: {} Hz, {} channels through {}", m_SampleRate, m_Channels, SDL_GetCurrentAudioDriver());
    // A device opens paused, so Fill cannot run before this line, when everything it reads is set.
    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

void SdlAudio::Close() {
    if (m_Device == 0) return;
    // Returns once the audio thread has left the callback.
    SDL_CloseAudioDevice(m_Device);
    m_Device = 0;
    m_Mixer.DetachOutput();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_SampleRate = 0;
    m_Channels = 0;
}

void SdlAudio::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const auto channels = static_cast<std::size_t>(audio.m_Channels);
    // A frame is one sample per channel: 8192 bytes of stereo floats are 8192 / (4 * 2) = 1024
    // frames.
    std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * channels);
    while (frames > 0) {
        // A request for more than m_Mono holds is served in several rounds.
        const std::size_t chunk = std::min(frames, audio.m_Mono.size());
        audio.m_Mixer.Mix(audio.m_Mono.data(), chunk);
        for (std::size_t i = 0; i < chunk; ++i)
            for (std::size_t c = 0; c < channels; ++c) *out++ = audio.m_Mono[i];
        frames -= chunk;
    }
}

}  // namespace engine
