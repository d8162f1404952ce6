/*
 * Runs a real SdlAudio against an AudioMixer, with SDL_AUDIODRIVER deciding what device SDL finds.
 * One case has no usable driver and checks that voices are still tracked while nothing is
 * rendered; the other uses a driver that pulls samples and checks that playback moves on without
 * the test calling Mix. The variable is set before Open, and the mixer is declared before the
 * SdlAudio that refers to it, so it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"

using namespace engine;

namespace {

TEST(AudioDevice, WithoutADeviceTheGameRunsSilent) {
    const test::ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioMixer mixer;
    SdlAudio audio(mixer);
    // Emptied here so that the single line expected below comes from Open.
    Log::ClearMemory();
    EXPECT_FALSE(audio.Open());
    EXPECT_FALSE(audio.IsOpen());
    const std::vector<std::string> lines = Log::Recent(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No sound"), std::string::npos) << lines[0];

    EXPECT_EQ(mixer.SampleRate(), 0);
    const AudioMixer::VoiceId voice = mixer.Start(test::ToneClip("tone", 0.2), 1.0f, false);
    EXPECT_TRUE(mixer.Has(voice));
    mixer.WaitForRenders();
    EXPECT_EQ(mixer.RenderedClipCount(), 0u);
    audio.Close();
}

TEST(AudioDevice, AnOpenDevicePullsTheMixOnItsOwnThread) {
    // SDL's dummy driver plays into nothing, in real time, on its audio thread.
    const test::ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "dummy");
    AudioMixer mixer;
    SdlAudio audio(mixer);
    ASSERT_TRUE(audio.Open());
    EXPECT_TRUE(audio.Open());  // a second call keeps the device
    EXPECT_GT(audio.SampleRate(), 0);
    EXPECT_EQ(mixer.SampleRate(), audio.SampleRate());

    const AudioMixer::VoiceId voice = mixer.Start(test::ToneClip("tone", 0.2), 0.5f, true);
    mixer.WaitForRenders();
    EXPECT_EQ(mixer.RenderedClipCount(), 1u);
    // Starting and stopping other voices while the device mixes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The audio thread advances the position in its own time, so this polls for up to five
    // seconds; value_or(0) counts a missing position as not started.
    while (mixer.Position(voice).value_or(0) == 0 && std::chrono::steady_clock::now() < deadline) {
        mixer.Stop(mixer.Start(test::ToneClip("blip", 0.05), 1.0f, false));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(mixer.Position(voice).value_or(0), 0u);

    audio.Close();
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(mixer.SampleRate(), 0);
    EXPECT_EQ(mixer.RenderedClipCount(), 0u);
}

}  // namespace
