/*
 * Holds the recipes that ship with the game to two standards. The first test compares the folder
 * with the name lists below in both directions, so a missing sound and a leftover file both fail.
 * The second renders each recipe found in the folder and measures level, length and, for music,
 * the join of the loop. Both load through AudioLibrary from the real asset root and clear its
 * cache first, so clips come from the files as they are now.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/TextFile.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"

using namespace engine;

namespace {

// The rate most phones and desktops run at; ARMORY_AUDIO_WAV_DIR=<folder> also writes each
// recipe there as a .wav to listen to.
constexpr int kRate = 44100;

// Music must load as a loop and effects must not. A newly shipped recipe has to be added to one of
// these lists, or the check for unplayed files fails.
const std::vector<std::string> kMusic = {"login", "BGM_01", "BGM_02", "BGM_BOSS"};
const std::vector<std::string> kEffects = {"ui_button",   "ui_purchase",  "ui_coin",
                                           "ui_merge",    "ui_upgrade",   "ui_win",
                                           "ui_lose",     "ui_broken",    "vo_go",
                                           "vo_headshot", "vo_kill2",     "vo_kill3",
                                           "vo_kill4",    "vo_step",      "npc_kill",
                                           "NPC_Death1",  "NPC_Death2",   "npc_shoot1",
                                           "npc_shoot2",  "glock18",      "shortgun",
                                           "ump45-1",     "m4a1",         "boltpull",
                                           "boxin",       "boxout",       "generic_shot_reload",
                                           "p228_clipin", "p228_clipout", "reload"};

std::vector<std::filesystem::path> ShippedRecipes() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPaths::ResourcesDir() / "Audio"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator gives no fixed order; sorting keeps runs and their failure output
    // comparable.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(RecipeShipped, EverySoundTheGamePlaysIsThere) {
    AudioLibrary::ClearCache();
    std::set<std::string> expected;
    for (const std::string& name : kEffects) {
        const AudioLibrary::ClipPtr clip = AudioLibrary::Load("Audio/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->IsLoop()) << name;
        expected.insert(name);
    }
    for (const std::string& name : kMusic) {
        const AudioLibrary::ClipPtr clip = AudioLibrary::Load("Audio/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_TRUE(clip->IsLoop()) << name;
        expected.insert(name);
    }
    // Nothing shipped that nobody plays.
    for (const std::filesystem::path& file : ShippedRecipes())
        EXPECT_TRUE(expected.count(file.stem().string())) << file;
}

struct Levels {
    float peak = 0.0f;
    float limitedPeak = 0.0f;
    double rms = 0.0;
    bool finite = true;
};

Levels Measure(const std::vector<float>& samples) {
    Levels levels;
    double sum = 0.0;
    for (float s : samples) {
        // Needed as a separate flag because the peaks cannot show a NaN: std::max keeps its first
        // argument when the comparison with NaN is false.
        levels.finite &= std::isfinite(s);
        levels.peak = std::max(levels.peak, std::abs(s));
        levels.limitedPeak = std::max(levels.limitedPeak, std::abs(Limiter::Apply(s)));
        // Summed in double, since a float total would lose small squares over hundreds of
        // thousands of samples.
        sum += static_cast<double>(s) * s;
    }
    levels.rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    return levels;
}

// The jump from the last sample back to the first, against the loop's own sample-to-sample steps.
void ExpectSeamlessJoin(const std::vector<float>& s, const std::string& name) {
    // Needs at least two samples, or there is no step to compare with.
    std::vector<float> steps;
    steps.reserve(s.size());
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    const auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    // Puts the 99th percentile step in its sorted place without sorting the rest. For 1000 steps
    // that is index 990, so the join may be no larger than a step that about one in a hundred
    // exceeds. This reorders steps, not the samples.
    std::nth_element(steps.begin(), p99, steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), *p99) << name << ": the loop clicks where it repeats";
}

TEST(RecipeShipped, EveryRecipeRendersAudibleCleanAndInRange) {
    AudioLibrary::ClearCache();
    // When the variable is unset this is null and no files are written.
    const char* wavFolder = getenv("ARMORY_AUDIO_WAV_DIR");
    if (wavFolder) std::filesystem::create_directories(wavFolder);
    const std::vector<std::filesystem::path> files = ShippedRecipes();
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        const std::string name = file.stem().string();
        const AudioLibrary::ClipPtr clip = AudioLibrary::Load("Audio/" + name);
        ASSERT_NE(clip, nullptr) << name;
        const std::vector<float> samples = clip->Render(kRate);
        ASSERT_EQ(samples.size(), Synth::SampleCount(clip->Length(), kRate)) << name;

        const Levels levels = Measure(samples);
        EXPECT_TRUE(levels.finite) << name;
        EXPECT_LE(levels.limitedPeak, 1.0f) << name;
        // Mixed with headroom: the limiter only softens, it does not carry the level.
        EXPECT_LE(levels.peak, 1.0f) << name;
        EXPECT_GE(levels.peak, 0.3f) << name;
        // Peak alone would pass a single click followed by silence; the RMS looks at the whole
        // clip.
        EXPECT_GE(levels.rms, 0.02) << name << " is nearly silent";

        if (clip->IsLoop()) {
            const nlohmann::json recipe = nlohmann::json::parse(*ReadTextFile(file));
            // Works the length out again from the raw JSON instead of trusting the parser: 4 bars
            // of 4 beats at tempo 120 give 16 * 60 / 120 = 8 s. A missing beatsPerBar counts as 4.
            const double seconds = recipe["bars"].get<double>() * recipe.value("beatsPerBar", 4) * 60.0 /
                                   recipe["tempo"].get<double>();
            EXPECT_DOUBLE_EQ(clip->Length(), seconds) << name;
            // A whole number of samples at both common device rates, so the loop never drifts.
            EXPECT_DOUBLE_EQ(seconds * 44100.0, std::round(seconds * 44100.0)) << name;
            // Limits which tempos can be used: 16 beats at tempo 110 last 8.7272... s, which is
            // about 384872.7 samples at 44100 and fails, while 8 s is whole at both rates.
            EXPECT_DOUBLE_EQ(seconds * 48000.0, std::round(seconds * 48000.0)) << name;
            EXPECT_GE(seconds, 8.0) << name;
            EXPECT_LE(seconds, 20.0) << name;
            ExpectSeamlessJoin(samples, name);
        } else {
            EXPECT_GE(clip->Length(), 0.05) << name;
            EXPECT_LE(clip->Length(), 1.5) << name;
        }
        if (wavFolder) {
            EXPECT_TRUE(RenderToWav(*clip, std::filesystem::path(wavFolder) / (name + ".wav"), kRate));
        }
    }
}

}  // namespace
