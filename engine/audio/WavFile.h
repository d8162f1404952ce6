#pragma once

#include <filesystem>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

// 16-bit mono WAV files, for listening to recipes outside the game.
class WavFile {
public:
    // Writes the samples as they are, clamped to -1..1. False when the file cannot be written.
    static bool Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);
};

// Renders clip through the mixer's limiter, as a device would play it alone at full volume.
bool RenderToWav(const AudioClip& clip, const std::filesystem::path& file, int sampleRate);

}  // namespace engine
