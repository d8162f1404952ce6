/*
 * Builds a 16-bit mono WAV file in memory, a 44-byte header and then the samples, and writes it
 * out in one go. RenderToWav feeds it a clip that has been rendered and limited.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/Limiter.h"

namespace engine {

namespace {

// Lowest byte first, as WAV requires, whatever the machine's own order: 44100 in four bytes
// becomes 44 AC 00 00 in hex.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// The array's fifth char is the literal's closing zero, which must not reach the file.
void PutTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and the size field themselves: 44 - 8 = 36 header bytes plus
    // the data.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // integer samples
    Put(out, 1, 2);   // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Put(out, 2, 2);                                           // bytes per frame
    Put(out, 16, 2);                                          // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamped before scaling, so the result stays within -32767..32767 and fits 16 bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream stream(file, std::ios::binary);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

bool RenderToWav(const AudioClip& clip, const std::filesystem::path& file, int sampleRate) {
    std::vector<float> samples = clip.Render(sampleRate);
    Limiter::Apply(samples);
    return WavFile::Write(file, samples, sampleRate);
}

}  // namespace engine
