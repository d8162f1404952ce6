#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// Turns a recipe into mono samples. Rendering is a pure function of the recipe and the rate,
// so it may run on any thread.
class Synth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);
    static std::size_t SampleCount(double seconds, int sampleRate);
};

}  // namespace engine
