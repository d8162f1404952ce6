/*
 * Holds a name and a recipe; each Render call has Synth make the samples afresh, and none are kept
 * here.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/audio/Synth.h"

namespace engine {

AudioClip::AudioClip(std::string name, SoundRecipe recipe)
    : m_Name(std::move(name)), m_Recipe(std::move(recipe)) {}

std::vector<float> AudioClip::Render(int sampleRate) const {
    return Synth::Render(m_Recipe, sampleRate);
}

}  // namespace engine
