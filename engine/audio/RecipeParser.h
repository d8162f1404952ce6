#pragma once

#include <string>
#include <string_view>

#include "engine/assets/LoadResult.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

// Reads a sound recipe (the JSON format of Resources/Audio/, described in its README).
// Every key is checked, so a typo fails with the file and the place instead of going unheard.
class RecipeParser {
public:
    // source names the recipe in messages, usually its file.
    static LoadResult<SoundRecipe> Parse(std::string_view text, const std::string& source);
};

}  // namespace engine
