#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Limiter.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace engine;
using engine::test::ToneClip;

namespace {

constexpr int kRate = 8000;

std::vector<float> Pull(AudioMixer& mixer, std::size_t frames, std::size_t chunk = 300) {
    std::vector<float> out(frames);
    // In device-sized pieces, so positions must carry over between calls.
    for (std::size_t at = 0; at < frames; at += chunk)
        mixer.Mix(out.data() + at, std::min(chunk, frames - at));
    return out;
}

TEST(AudioMixer, MixesVoicesAtTheirVolumesThroughTheLimiter) {
    AudioMixer mixer;
    mixer.AttachOutput(kRate);
    const auto once = ToneClip("once", 0.25, 500.0);
    const auto looped = ToneClip("looped", 0.1, 1200.0);
    mixer.Start(once, 0.9f, false);
    mixer.Start(looped, 0.6f, true);
    mixer.WaitForRenders();

    const std::vector<float> a = once->Render(kRate);
    const std::vector<float> b = looped->Render(kRate);
    const std::vector<float> out = Pull(mixer, 3 * a.size());
    bool limited = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float sum = (i < a.size() ? 0.9f * a[i] : 0.0f) + 0.6f * b[i % b.size()];
        limited |= std::abs(sum) > Limiter::kKnee;
        ASSERT_NEAR(out[i], Limiter::Apply(sum), 1e-6f) << "frame " << i;
    }
    EXPECT_TRUE(limited) << "the voices should have been loud enough to reach the limiter";
    EXPECT_EQ(mixer.VoiceCount(), 2u);  // a finished voice stays until its source stops it
    EXPECT_EQ(mixer.RenderedClipCount(), 2u);
}

TEST(AudioMixer, StopFadesOutWithoutAClick) {
    AudioMixer mixer;
    mixer.AttachOutput(kRate);
    const auto clip = ToneClip("hum", 1.0, 100.0);
    // Quiet enough to stay below the limiter's knee.
    const AudioMixer::VoiceId id = mixer.Start(clip, 0.5f, true);
    mixer.WaitForRenders();
    const std::vector<float> before = Pull(mixer, 200);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.Has(id));
    EXPECT_EQ(mixer.VoiceCount(), 1u);  // still fading

    const std::vector<float> samples = clip->Render(kRate);
    const std::vector<float> after = Pull(mixer, 200);
    const auto fade = static_cast<std::size_t>(std::ceil(AudioMixer::kFadeSeconds * kRate));
    ASSERT_GT(fade, 4u);
    // Starts where the tone was and shrinks to nothing within the fade.
    EXPECT_NEAR(after[0], 0.5f * samples[200], 1e-6f);
    for (std::size_t i = 1; i < fade; ++i)
        EXPECT_LT(std::abs(after[i]), 0.5f * std::abs(samples[200 + i]) + 1e-6f) << i;
    for (std::size_t i = fade; i < after.size(); ++i) ASSERT_EQ(after[i], 0.0f) << i;
    EXPECT_NE(before[199], 0.0f);
    // Faded voices are dropped by the next call from the game.
    mixer.Stop(mixer.Start(clip, 1.0f, false));
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(AudioMixer, StoppedVoicesNeverPileUp) {
    AudioMixer mixer;
    mixer.AttachOutput(kRate);
    const auto blip = ToneClip("blip", 0.02);
    // Sources stop their one-shots after the clip's length, by which time the device has
    // usually played them to the end; every other one here is stopped while still sounding.
    for (int i = 0; i < 50; ++i) {
        const AudioMixer::VoiceId id = mixer.Start(blip, 1.0f, false);
        mixer.WaitForRenders();
        Pull(mixer, i % 2 == 0 ? 400 : 50);
        mixer.Stop(id);
        Pull(mixer, 100);
    }
    mixer.Stop(mixer.Start(blip, 1.0f, false));
    EXPECT_LE(mixer.VoiceCount(), 1u);
}

TEST(AudioMixer, RendersOnlyOnceAnOutputIsAttached) {
    AudioMixer mixer;
    const auto clip = ToneClip("music", 0.5);
    const AudioMixer::VoiceId id = mixer.Start(clip, 1.0f, true);
    mixer.WaitForRenders();
    EXPECT_EQ(mixer.RenderedClipCount(), 0u);
    EXPECT_FALSE(mixer.IsReady(id));
    EXPECT_EQ(Pull(mixer, 100), std::vector<float>(100, 0.0f));

    // A voice that started before the device opened is heard from its start.
    mixer.AttachOutput(kRate);
    mixer.WaitForRenders();
    EXPECT_EQ(mixer.RenderedClipCount(), 1u);
    const std::vector<float> out = Pull(mixer, 100);
    const std::vector<float> samples = clip->Render(kRate);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], Limiter::Apply(samples[i]), 1e-6f);
    EXPECT_EQ(mixer.Position(id), 100u);

    mixer.DetachOutput();
    EXPECT_EQ(mixer.RenderedClipCount(), 0u);
    EXPECT_TRUE(mixer.Has(id));
    EXPECT_EQ(Pull(mixer, 10), std::vector<float>(10, 0.0f));
}

// A voice whose clip is still being rendered: Start has returned, the device hears silence
// while the voice keeps time, and once the samples land it comes in where it would be by now.
TEST(AudioMixer, StartReturnsBeforeTheRenderAndTheVoiceComesInOnTime) {
    struct Case {
        double seconds;
        bool loop;
        std::size_t framesWaited;
    };
    const Case cases[] = {
        {4.0, true, 700},    // a music loop, heard from its elapsed position
        {0.1, true, 2000},   // waited longer than the loop: wraps
        {0.5, false, 300},   // a one-shot, heard from where it would be
        {0.1, false, 1000},  // a one-shot whose time ran out while waiting stays silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, loop " << c.loop);
        AudioMixer mixer;
        mixer.AttachOutput(kRate);
        mixer.HoldRenders(true);
        const auto clip = ToneClip("music", c.seconds, 300.0);
        const AudioMixer::VoiceId id = mixer.Start(clip, 0.5f, c.loop);
        EXPECT_FALSE(mixer.IsReady(id));
        EXPECT_EQ(mixer.RenderedClipCount(), 0u);
        EXPECT_EQ(Pull(mixer, c.framesWaited), std::vector<float>(c.framesWaited, 0.0f));
        EXPECT_EQ(mixer.Position(id), c.framesWaited);

        mixer.HoldRenders(false);
        mixer.WaitForRenders();
        ASSERT_TRUE(mixer.IsReady(id));
        EXPECT_EQ(mixer.RenderedClipCount(), 1u);
        // The same samples as rendering the clip directly, from the elapsed position on.
        const std::vector<float> samples = clip->Render(kRate);
        const std::vector<float> out = Pull(mixer, samples.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::size_t at = c.framesWaited + i;
            const float expected = c.loop ? samples[at % samples.size()]
                                          : (at < samples.size() ? samples[at] : 0.0f);
            ASSERT_NEAR(out[i], Limiter::Apply(0.5f * expected), 1e-6f) << "frame " << i;
        }
    }
}

TEST(AudioMixer, ARenderAskedForBeforeTheOutputWentAwayIsThrownAway) {
    AudioMixer mixer;
    mixer.AttachOutput(kRate);
    mixer.HoldRenders(true);
    const auto clip = ToneClip("music", 0.5, 300.0);
    const AudioMixer::VoiceId id = mixer.Start(clip, 1.0f, true);
    mixer.DetachOutput();
    mixer.AttachOutput(2 * kRate);
    mixer.HoldRenders(false);
    mixer.WaitForRenders();
    ASSERT_TRUE(mixer.IsReady(id));
    EXPECT_EQ(mixer.RenderedClipCount(), 1u);
    // At the new rate, not the old one.
    const std::vector<float> samples = clip->Render(2 * kRate);
    const std::vector<float> out = Pull(mixer, 2 * kRate / 10);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], Limiter::Apply(samples[i]), 1e-6f) << i;

    // Going away with a render still held back joins cleanly.
    mixer.HoldRenders(true);
    mixer.Start(ToneClip("late", 1.0), 1.0f, false);
    EXPECT_EQ(mixer.RenderedClipCount(), 1u);
}

}  // namespace
