#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// A sound known by its recipe. Its length comes from the recipe alone, so headless runs keep
// clips without ever making samples; the mixer renders them when a device plays them.
class AudioClip {
public:
    AudioClip(std::string name, SoundRecipe recipe);

    const std::string& Name() const { return m_Name; }
    // Seconds; a music loop's length is exactly its bars.
    double Length() const { return m_Recipe.length; }
    // Music loops ring over their end into their start, so they repeat seamlessly.
    bool IsLoop() const { return m_Recipe.loop; }

    // Mono samples in -1..1 (before the mixer's limiter), Length() seconds long.
    std::vector<float> Render(int sampleRate) const;

private:
    std::string m_Name;
    SoundRecipe m_Recipe;
};

}  // namespace engine
