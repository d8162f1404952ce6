#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioMixer;

// The speakers: the default output device, fed from the mixer on SDL's audio thread. Without a
// device the game runs silent, and everything that plays sounds behaves the same.
class SdlAudio {
public:
    explicit SdlAudio(AudioMixer& mixer);
    SdlAudio();  // the main mixer
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False (after one line in the log) when there is no device; calling it again is harmless.
    bool Open();
    void Close();
    bool IsOpen() const { return m_Device != 0; }
    int SampleRate() const { return m_SampleRate; }

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    AudioMixer& m_Mixer;
    std::uint32_t m_Device = 0;
    int m_SampleRate = 0;
    int m_Channels = 0;
    std::vector<float> m_Mono;  // sized at Open, so the audio thread never allocates
};

}  // namespace engine
