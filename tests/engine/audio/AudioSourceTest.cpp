/*
 * Plays clips through an AudioSource in a stepped engine and watches the result from two sides:
 * what the source says through IsPlaying, and how many voices the main mixer holds. Time moves
 * only when a test calls StepFixed, so lengths are counted in frames, and a half-second clip lasts
 * about 30 of them at normal speed. The main mixer is shared by the whole process, so a test that
 * attaches an output has to detach it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace engine;
using engine::test::ToneClip;

namespace {

// A source on its own object, stepped at the fixed 1/60 s, with the main mixer headless.
class AudioSourceTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_Engine.StepFixed();
    }
    // Frames until the source falls silent (or the limit).
    int FramesPlaying(int limit = 1000) {
        int frames = 0;
        // The limit keeps a source that never stops, such as a looping one, from hanging the test.
        while (m_Source.IsPlaying() && frames < limit) {
            m_Engine.StepFixed();
            ++frames;
        }
        return frames;
    }
    static std::size_t Voices() { return AudioMixer::Main().VoiceCount(); }

    // Declared first, so the engine exists before the object and its source are created in the
    // initialisers below.
    Engine m_Engine;
    SceneObject& m_Object = SceneObject::Create("Speaker");
    AudioSource& m_Source = m_Object.AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> m_HalfSecond = ToneClip("half", 0.5);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInGameTime) {
    m_Source.SetClip(m_HalfSecond);
    for (const float scale : {1.0f, 0.5f, 2.0f}) {
        Time::SetTimeScale(scale);
        m_Source.Play();
        EXPECT_EQ(Voices(), 1u);
        // Game time, not real time, decides the end: 0.5 s takes 30 frames at scale 1, 60 at scale
        // 0.5 and 15 at scale 2.
        const double expected = m_HalfSecond->Length() / (m_Engine.FixedStep() * scale);
        EXPECT_NEAR(FramesPlaying(), expected, 1.0) << "time scale " << scale;
        m_Engine.StepFixed();
        EXPECT_EQ(Voices(), 0u) << "time scale " << scale;
    }
    // Headless, nothing was ever rendered.
    EXPECT_EQ(AudioMixer::Main().RenderedClipCount(), 0u);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    m_Source.SetClip(m_HalfSecond);
    m_Source.SetLoop(true);
    m_Source.Play();
    Frames(300);  // five seconds
    EXPECT_TRUE(m_Source.IsPlaying());
    EXPECT_EQ(Voices(), 1u);
    m_Source.Stop();
    EXPECT_FALSE(m_Source.IsPlaying());
    // The voice is gone at once here; with an output attached, a voice that was sounding stays
    // counted while it fades.
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStopsTheOld) {
    m_Source.SetClip(m_HalfSecond);
    m_Source.Play();
    Frames(20);
    m_Source.Play();
    EXPECT_EQ(Voices(), 1u);
    // About 30 frames again, not the 10 left of the first play, so Play starts over and replaces
    // its voice.
    EXPECT_NEAR(FramesPlaying(), 30, 1);

    m_Source.Play();
    m_Source.SetClip(ToneClip("other", 0.5));
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    m_Source.PlayOneShot(m_HalfSecond);
    Frames(15);
    m_Source.PlayOneShot(m_HalfSecond, 0.5f);
    EXPECT_EQ(Voices(), 2u);
    // The first has now had 31 of its 30 frames and the second 16; after 16 more the second has
    // had 32 and is over too.
    Frames(16);  // the first has ended
    EXPECT_TRUE(m_Source.IsPlaying());
    EXPECT_EQ(Voices(), 1u);
    Frames(16);
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_EQ(Voices(), 0u);

    m_Source.SetClip(m_HalfSecond);
    m_Source.SetLoop(true);
    m_Source.Play();
    m_Source.PlayOneShot(m_HalfSecond);
    m_Source.PlayOneShot(m_HalfSecond);
    EXPECT_EQ(Voices(), 3u);
    m_Source.Stop();
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, SwitchedOffOrDestroyedSourcesFallSilent) {
    m_Source.SetClip(m_HalfSecond);
    m_Source.SetLoop(true);
    m_Source.Play();
    m_Object.SetActive(false);
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_EQ(Voices(), 0u);
    m_Source.Play();  // an inactive source cannot play
    m_Source.PlayOneShot(m_HalfSecond);
    EXPECT_FALSE(m_Source.IsPlaying());
    m_Object.SetActive(true);
    // Switching the object back on does not resume the loop, nor start the sounds asked for while
    // it was off.
    EXPECT_FALSE(m_Source.IsPlaying());

    m_Source.Play();
    m_Source.PlayOneShot(m_HalfSecond);
    SceneObject::Destroy(&m_Source);
    m_Engine.StepFixed();
    EXPECT_EQ(Voices(), 0u);

    AudioSource& second = m_Object.AddComponent<AudioSource>();
    second.SetClip(m_HalfSecond);
    second.SetLoop(true);
    second.Play();
    EXPECT_EQ(Voices(), 1u);
    SceneObject::Destroy(&m_Object);
    m_Engine.StepFixed();
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, ADeviceHearsTheSourceAtItsVolume) {
    constexpr int kRate = 8000;
    // Detaches in the destructor because a failed ASSERT returns from the test early, and later
    // tests expect the main mixer to be headless.
    struct Output {
        Output() { AudioMixer::Main().AttachOutput(kRate); }
        ~Output() { AudioMixer::Main().DetachOutput(); }
    } output;
    m_Source.SetVolume(0.8f);
    m_Source.PlayOneShot(m_HalfSecond, 0.5f);
    m_Source.SetVolume(0.6f);  // applies to the playing sound too
    AudioMixer::Main().WaitForRenders();

    std::vector<float> out(200);
    AudioMixer::Main().Mix(out.data(), out.size());
    const std::vector<float> samples = m_HalfSecond->Render(kRate);
    // Source volume times one-shot volume: 0.6 * 0.5 = 0.3. The 0.8 in force when the sound
    // started must leave no trace. At this level the limiter changes nothing, so it is left out of
    // the expected value.
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], 0.3f * samples[i], 1e-6f) << i;
    m_Source.Stop();
}

}  // namespace
