/*
 * Checks the recipe language from its smallest part upwards: a pitch name, then a note sequence,
 * then whole recipes, both one-off effects and looping music. The accepted cases compare the
 * parsed notes with times worked out by hand, in seconds. The rejected ones check that the error
 * names the JSON path, and for sequences the token, so that whoever wrote the recipe can find the
 * mistake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/NoteName.h"
#include "engine/audio/NoteSequence.h"
#include "engine/audio/RecipeParser.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace engine;
using engine::test::ParseRecipe;

namespace {

TEST(RecipePitch, NamesAndHertz) {
    // An empty optional marks text that must be refused as a whole, including a valid note with
    // something after it (A4x) and a frequency of zero. A#3 and Bb3 are the same key, and the
    // minus in C-1 belongs to the octave.
    const struct {
        const char* text;
        std::optional<float> hertz;
    } cases[] = {
        {"A4", 440.0f},     {"A5", 880.0f},        {"C4", 261.626f},      {"A#3", 233.082f},
        {"Bb3", 233.082f},  {"C-1", 8.1758f},      {"E2", 82.4069f},      {"660", 660.0f},
        {"12.5", 12.5f},    {"H2", std::nullopt},  {"C10", std::nullopt}, {"C", std::nullopt},
        {"", std::nullopt}, {"A4x", std::nullopt}, {"0", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> hertz = PitchFrequency(c.text);
        ASSERT_EQ(hertz.has_value(), c.hertz.has_value()) << c.text;
        if (hertz) {
            EXPECT_NEAR(*hertz, *c.hertz, 0.01f) << c.text;
        }
    }
}

TEST(RecipeSequence, TimesLengthsChordsAndVelocities) {
    // The step is 0.5 s and a number after a colon counts steps. Before the bar line that makes 1
    // + 2 + 0.5 + 0.5 = 4 steps, so the line falls at 2.0 s, where X starts.
    LoadResult<NoteSequence> parsed = NoteSequence::Parse("C4 .:2 E4+G4:0.5@0.4 x:0.5 | X G4:1/3", 0.5, 2.0);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const std::vector<NoteSequence::Event>& events = parsed.Value().Events();
    // Five events from six elements: the rest only moves time on, and the chord is one event with
    // two frequencies.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_DOUBLE_EQ(events[0].start, 0.0);
    EXPECT_DOUBLE_EQ(events[0].length, 0.5);
    EXPECT_DOUBLE_EQ(events[1].start, 1.5);  // after the rest of two steps
    EXPECT_DOUBLE_EQ(events[1].length, 0.25);
    ASSERT_EQ(events[1].frequencies.size(), 2u);
    EXPECT_NEAR(events[1].frequencies[1], 392.0f, 0.01f);
    EXPECT_FLOAT_EQ(events[1].velocity, 0.4f);
    // A hit without pitch is stored as frequency 0; its capital form differs in velocity, 1.0
    // instead of kHitVelocity.
    EXPECT_EQ(events[2].frequencies, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(events[2].velocity, NoteSequence::kHitVelocity);
    EXPECT_DOUBLE_EQ(events[3].start, 2.0);
    EXPECT_FLOAT_EQ(events[3].velocity, 1.0f);
    EXPECT_DOUBLE_EQ(events[4].start, 2.5);
    EXPECT_NEAR(parsed.Value().Length(), 2.5 + 0.5 / 3.0, 1e-12);
}

TEST(RecipeParse, EffectLengthIsTheEndOfTheLastRelease) {
    const SoundRecipe recipe = ParseRecipe(R"({"layers": [
        {"wave": "sine", "freq": "A4", "duration": 0.2, "env": {"r": 0.05}},
        {"wave": "noise", "start": 0.3, "duration": 0.1, "env": {"r": 0.1}},
        {"wave": "square", "seq": "C5 . E5:2", "step": 0.1, "gate": 0.5, "start": 0.05,
         "env": {"r": 0.3}}]})");
    // The first two layers end at 0.2 + 0.05 = 0.25 s and 0.3 + 0.1 + 0.1 = 0.5 s, so the melody
    // decides the length.
    ASSERT_EQ(recipe.tracks.size(), 3u);
    EXPECT_FALSE(recipe.loop);
    // E5 starts at 0.05 + 0.2 and is held for half of its 0.2 s, then released over 0.3 s.
    EXPECT_NEAR(recipe.length, 0.25 + 0.1 + 0.3, 1e-6);
    const std::vector<SoundNote>& melody = recipe.tracks[2].notes;
    ASSERT_EQ(melody.size(), 2u);
    EXPECT_NEAR(melody[1].start, 0.25, 1e-9);
    EXPECT_NEAR(melody[1].gate, 0.1, 1e-9);
}

TEST(RecipeParse, MusicPatternsRepeatToFillTheLoop) {
    const SoundRecipe recipe = ParseRecipe(R"({"tempo": 120, "beatsPerBar": 4, "bars": 4, "tracks": [
        {"drum": "kick", "seq": "X . x . |"},
        {"layers": [{"wave": "saw"}, {"wave": "sine", "transpose": -12}], "step": 0.5, "gate": 0.5,
         "seq": "C3+G3:8 | .:8 | E3:16 |"}]})");
    EXPECT_TRUE(recipe.loop);
    // Four bars of four beats, each beat 60 / 120 = 0.5 s.
    EXPECT_DOUBLE_EQ(recipe.length, 16 * 0.5);
    ASSERT_EQ(recipe.tracks.size(), 2u);
    const std::vector<SoundNote>& kicks = recipe.tracks[0].notes;
    ASSERT_EQ(kicks.size(), 8u);  // two hits a bar, four bars
    // Index 3 is the second hit of the second bar: that bar starts at 2.0 s and the hit is two
    // beats, or 1.0 s, into it.
    EXPECT_DOUBLE_EQ(kicks[3].start, 2.0 + 1.0);
    EXPECT_FLOAT_EQ(kicks[1].velocity, NoteSequence::kHitVelocity);
    // The drum name alone brings its layers; the recipe lists none for this track.
    EXPECT_FALSE(recipe.tracks[0].layers.empty());
    // The chord and the long E: beat 0 and beat 8, gate half of their length.
    const std::vector<SoundNote>& pad = recipe.tracks[1].notes;
    // Unlike a sequence event, a chord becomes one note per pitch here, so the long E is at index
    // 2. With a step of half a beat the pattern lasts 4 + 4 + 8 = 16 beats and fills the loop in
    // one pass.
    ASSERT_EQ(pad.size(), 3u);
    EXPECT_DOUBLE_EQ(pad[2].start, 4.0);
    EXPECT_DOUBLE_EQ(pad[2].gate, 2.0);
    EXPECT_EQ(recipe.tracks[1].layers.size(), 2u);
}

TEST(RecipeParse, BrokenRecipesNameThePlace) {
    // Tokens are counted from 1, bar lines included. The misplaced bar line comes after three of
    // four beats and is refused although the pattern adds up to the full 8 beats. A pattern must
    // repeat a whole number of times: 3 beats do not go into 8.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1, "env": {"a": -1}}]})",
         "test: /layers/0/env/a: expected a number from 0 to 10, found -1"},
        {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1, "gian": 1}]})",
         "/layers/0/gian: unknown key"},
        {R"({"layers": [{"wave": "sinus", "freq": 440, "duration": 0.1}]})",
         "/layers/0/wave: expected sine, square"},
        {R"({"layers": [{"wave": "saw", "duration": 0.1}]})", "/layers/0: a layer has no pitch"},
        {R"({"layers": [{"wave": "sine", "freq": "Q4", "duration": 0.1}]})",
         "/layers/0/freq: expected a frequency"},
        {R"({"layers": [{"wave": "sine", "freq": 440}]})", "/layers/0: missing \"duration\""},
        {R"({"layers": [{"wave": "noise", "duration": 0.1,
                         "filter": {"type": "lowpass", "cutoff": 500, "to": 90}}]})",
         "/layers/0/filter: a sweep needs both"},
        {R"({"layers": []})", "/layers: expected a non-empty array"},
        {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1}],})", "test: parse error at line 1"},
        {R"({"tempo": 120, "tracks": []})", "test: top level: missing \"bars\""},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"layers": [{"wave": "sine"}], "seq": "C4 H4 . ."}]})",
         "/tracks/0/seq: token 2 \"H4\": expected a note"},
        {R"({"tempo": 120, "bars": 2,
             "tracks": [{"layers": [{"wave": "sine"}], "seq": "C4 C4 C4 | C4 C4 C4 C4 C4 |"}]})",
         "/tracks/0/seq: token 4 \"|\": the bar line is not on a whole bar"},
        {R"({"tempo": 120, "bars": 2, "tracks": [{"layers": [{"wave": "sine"}], "seq": "C4:3"}]})",
         "/tracks/0/seq: lasts 3 beats, which does not fill the 8 beats"},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"drum": "kick", "layers": [], "seq": "x"}]})",
         "/tracks/0: give either \"drum\" or \"layers\""},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"drum": "cowbell", "seq": "x"}]})",
         "/tracks/0/drum: expected kick"},
        {R"({"tempo": 120, "bars": 1, "tracks": [{"drum": "hat", "seq": "x@2"}]})",
         "token 1 \"x@2\": velocity"},
    };
    for (const auto& c : cases) {
        LoadResult<SoundRecipe> recipe = RecipeParser::Parse(c.json, "test");
        ASSERT_FALSE(recipe.Ok()) << c.json;
        // Matches a fragment, so most rows can leave out the "test" prefix, which is the source
        // name passed to Parse.
        EXPECT_NE(recipe.Error().find(c.message), std::string::npos) << recipe.Error();
    }
}

}  // namespace
