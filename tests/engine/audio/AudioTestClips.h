/*
 * Builds clips for the audio tests from recipe text, passing it through the real RecipeParser so
 * that no file or library cache is involved.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecipeParser.h"

namespace engine::test {

inline SoundRecipe ParseRecipe(const std::string& json) {
    LoadResult<SoundRecipe> recipe = RecipeParser::Parse(json, "test recipe");
    EXPECT_TRUE(recipe.Ok()) << recipe.Error();
    // EXPECT does not stop the caller, so a recipe that fails to parse marks the test as failed
    // and goes on as an empty one.
    return recipe.Ok() ? recipe.Value() : SoundRecipe{};
}

inline std::shared_ptr<const AudioClip> MakeClip(const std::string& name, const std::string& json) {
    return std::make_shared<const AudioClip>(name, ParseRecipe(json));
}

// A plain tone lasting exactly seconds (held for all but its 10 ms release).
inline std::shared_ptr<const AudioClip> ToneClip(const std::string& name, double seconds,
                                                 double hertz = 440.0) {
    // For 0.5 s this writes a duration of 0.49 and a release of 0.01.
    return MakeClip(name, R"({"layers": [{"wave": "sine", "freq": )" + std::to_string(hertz) +
                              R"(, "duration": )" + std::to_string(seconds - 0.01) +
                              R"(, "env": {"a": 0.001, "r": 0.01}}]})");
}

}  // namespace engine::test
