#pragma once

#include <optional>
#include <string_view>

namespace engine {

// "A4" is 440 Hz; sharps with '#', flats with 'b', octaves from -1 ("C-1") to 9.
// A plain number is taken as a frequency in Hz. Nothing for anything else.
std::optional<float> PitchFrequency(std::string_view text);

}  // namespace engine
