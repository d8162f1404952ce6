/*
 * Checks how recipes on disk become cached clips and how a clip becomes a WAV file. The library
 * cases write JSON into a temporary asset root and load it by a path without extension; the cache
 * is static, so it is emptied around each test to keep clips from leaking into the next. The WAV
 * cases build their clips in memory, write to a scratch folder and, on success, read the raw bytes
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TestAssetFolder.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/platform/ScratchDirectory.h"

using namespace engine;

namespace {

class AudioLibraryTest : public testing::Test {
protected:
    // m_Assets is built before this body and destroyed after the destructor's, so both clears run
    // while the temporary root is in place.
    AudioLibraryTest() { AudioLibrary::ClearCache(); }
    ~AudioLibraryTest() override { AudioLibrary::ClearCache(); }

    test::TestAssetFolder m_Assets;
};

TEST_F(AudioLibraryTest, LoadsOnceByPathAndKnowsTheLengthFromTheRecipe) {
    m_Assets.WriteTemplate("Audio/ui_beep", R"({"layers": [{"wave": "sine", "freq": 880, "duration": 0.3,
                                                 "env": {"r": 0.1}}]})");
    const AudioLibrary::ClipPtr clip = AudioLibrary::Load("Audio/ui_beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "ui_beep");
    // The 0.3 s hold plus the 0.1 s release.
    EXPECT_NEAR(clip->Length(), 0.4, 1e-6);
    EXPECT_FALSE(clip->IsLoop());
    // Compares pointers, so parsing the file a second time would fail here.
    EXPECT_EQ(AudioLibrary::Load("Audio/ui_beep"), clip);
}

TEST_F(AudioLibraryTest, MissingOrBrokenRecipesGiveNothing) {
    Log::ClearMemory();
    // A missing file and an empty path give null without a log line; a file that exists but does
    // not parse is reported.
    EXPECT_EQ(AudioLibrary::Load("Audio/nothing_here"), nullptr);
    EXPECT_EQ(AudioLibrary::Load(""), nullptr);
    EXPECT_TRUE(Log::Recent(10).empty());

    m_Assets.WriteTemplate("Audio/broken",
                           R"({"layers": [{"wave": "sine", "freq": 440, "duration": "long"}]})");
    EXPECT_EQ(AudioLibrary::Load("Audio/broken"), nullptr);
    const std::vector<std::string> lines = Log::Recent(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.json: /layers/0/duration: expected a number"), std::string::npos)
        << lines[0];

    // Failures are not kept: the fixed file loads.
    m_Assets.WriteTemplate("Audio/broken", R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1}]})");
    EXPECT_NE(AudioLibrary::Load("Audio/broken"), nullptr);
}

std::uint32_t Read32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Little-endian, so the highest byte goes in first: 22 56 00 00 (hex) gives 0x5622 = 22050.
    // The cast to unsigned char stops bytes above 127 from sign-extending into the upper bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(AudioWav, RenderToWavWritesTheLimitedSamples) {
    const test::ScratchDirectory scratch;
    // Loud enough for the limiter to bend it.
    const auto clip = test::MakeClip("loud", R"({"layers": [{"wave": "square", "freq": 200, "duration": 0.09,
                                               "env": {"a": 0.001, "r": 0.01}, "gain": 1.1}]})");
    constexpr int kRate = 22050;
    ASSERT_TRUE(RenderToWav(*clip, scratch / "loud.wav", kRate));

    std::ifstream file(scratch / "loud.wav", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t samples = Synth::SampleCount(clip->Length(), kRate);
    // A 44-byte header, then two bytes per mono sample.
    ASSERT_EQ(bytes.size(), 44 + samples * 2);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(Read32(bytes, 24), static_cast<std::uint32_t>(kRate));
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(Read32(bytes, 40), samples * 2);

    int loudest = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + 44 + i * 2, 2);
        loudest = std::max(loudest, std::abs(static_cast<int>(value)));
    }
    EXPECT_GT(loudest, 30000);  // near full scale
    EXPECT_LT(loudest, 32767);  // but bent below it, not clipped
}

TEST(AudioWav, UnwritablePathFails) {
    const test::ScratchDirectory scratch;
    const auto clip = test::ToneClip("tone", 0.05);
    // The parent folder is missing, and the call must report failure instead of creating it.
    EXPECT_FALSE(RenderToWav(*clip, scratch / "no such folder" / "tone.wav", 8000));
}

}  // namespace
