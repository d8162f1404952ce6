/*
 * Checks the playing of effects and music, together with the two switches and their storage.
 * Effects play on child objects named Sound_, a pool that gains a channel only when all existing
 * ones are busy; music plays on a single source on the manager's own object. Tests look at these
 * sources, the mixer's voices, the saved settings and the log. The manager is created by the first
 * Sounds() call, after SetUp has prepared the store and the recipes.
 */
#include "game/core/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/ResManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/SetModel.h"
#include "tests/engine/assets/TestAssetFolder.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using engine::AudioMixer;
using engine::AudioSource;

// Sound recipes are Resources/<path>.json, like templates.
constexpr const char* kEffect = R"({"layers": [{"wave": "sine", "freq": 660, "duration": 0.5}]})";

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        // The store must be open and handed to the engine before the first Sounds() call, because
        // a new manager reads its switches from it. If opening fails, the assertion ends SetUp and
        // the test body does not run.
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
        // All four clips share one recipe and so one length; they differ only in name.
        for (const char* name : {"ui_button", "ui_coin", "BGM_01", "BGM_02"})
            m_Assets.WriteTemplate(std::string("Audio/") + name, kEffect);
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    static SoundManager& Sounds() { return SoundManager::Instance(); }
    static AudioSource& MusicChannel() { return *Sounds().GetSceneObject().GetComponent<AudioSource>(); }
    // Collected anew at each call, because PlayAudio can add channels in between.
    static std::vector<AudioSource*> SoundChannels() {
        std::vector<AudioSource*> channels;
        for (const auto& child : Sounds().GetSceneObject().Children())
            if (child->Name() == "Sound_") channels.push_back(child->GetComponent<AudioSource>());
        return channels;
    }
    static int PlayingSoundChannels() {
        int playing = 0;
        for (const AudioSource* channel : SoundChannels()) playing += channel->IsPlaying() ? 1 : 0;
        return playing;
    }
    // Asks the loaded clip for its length instead of repeating the recipe's number.
    static float EffectLength() {
        return static_cast<float>(engine::AudioLibrary::Load("Audio/ui_button")->Length());
    }
    // The id the mixer gives the next voice it starts (it numbers voices in start order).
    static AudioMixer::VoiceId NextVoice() {
        AudioMixer& mixer = AudioMixer::Main();
        const AudioMixer::VoiceId probe = mixer.Start(engine::AudioLibrary::Load("Audio/ui_coin"), 0.0f, false);
        mixer.Stop(probe);
        return probe + 1;
    }

    engine::test::TestAssetFolder m_Assets;
    // Members are destroyed in reverse order: the engine goes first, while the store it points to
    // still exists, then the store, and the directory that holds its file after that.
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(SoundManagerTest, StartsWithALoopingMusicChannelAndBothSwitchesOn) {
    EXPECT_TRUE(Sounds().Sound());
    EXPECT_TRUE(Sounds().Music());
    EXPECT_TRUE(MusicChannel().Loop());
    EXPECT_FLOAT_EQ(MusicChannel().Volume(), 0.75f);
    EXPECT_FALSE(MusicChannel().IsPlaying());
    EXPECT_EQ(MusicChannel().Clip(), nullptr);
}

TEST_F(SoundManagerTest, EffectPoolGrowsOnlyWhileEveryChannelPlays) {
    Sounds().PlayAudio("ui_button");
    Sounds().PlayAudio("ui_coin");
    EXPECT_EQ(SoundChannels().size(), 2u);
    EXPECT_EQ(PlayingSoundChannels(), 2);
    Sounds().PlayAudio("ui_button");
    EXPECT_EQ(SoundChannels().size(), 3u) << "a third effect while both still play";
    EXPECT_EQ(PlayingSoundChannels(), 3);

    // A quarter of a second more than the clip's length, so all three effects have ended after
    // this step.
    m_Engine.Step(EffectLength() + 0.25f);
    ASSERT_EQ(PlayingSoundChannels(), 0);
    // Each of the three calls must take a different idle channel. The fourth call then finds all
    // of them busy and adds one.
    for (int i = 0; i < 3; ++i) Sounds().PlayAudio("ui_coin");
    EXPECT_EQ(SoundChannels().size(), 3u) << "idle channels are reused";
    Sounds().PlayAudio("ui_coin");
    EXPECT_EQ(SoundChannels().size(), 4u);
    EXPECT_EQ(PlayingSoundChannels(), 4);
}

TEST_F(SoundManagerTest, StopAllAudioStopsEveryEffectWhileSoundIsOn) {
    Sounds().PlayAudio("ui_button");
    Sounds().PlayAudio("ui_coin");
    Sounds().StopAllAudio();
    EXPECT_EQ(PlayingSoundChannels(), 0);

    Sounds().PlayAudio("ui_button");
    Sounds().SetSound(false);
    // Switching sound off does not stop an effect that is already playing, and StopAllAudio does
    // nothing while the switch is off, so this effect plays on.
    Sounds().StopAllAudio();
    EXPECT_EQ(PlayingSoundChannels(), 1) << "with sound off the pool is left alone";
}

TEST_F(SoundManagerTest, WithSoundOffPlayAudioLoadsAndPlaysNothing) {
    Sounds().SetSound(false);
    EXPECT_EQ(m_Store.GetString("SOUND"), "false");
    // SoundMute carries the same value as the switch: false when sound is off.
    EXPECT_FALSE(SetModel::Instance().SoundMute());

    // A path that is not found would be listed too, so an unchanged list shows that no load was
    // even tried.
    const std::vector<std::string> cached = ResManager::Instance().ListName();
    Sounds().PlayAudio("ui_button");
    EXPECT_EQ(ResManager::Instance().ListName(), cached);
    EXPECT_EQ(PlayingSoundChannels(), 0);

    // The next manager (a new run) reads the switch back.
    engine::SceneObject::Destroy(&Sounds().GetSceneObject());
    // The old manager goes in this step, and the next Sounds() call makes a new one. Only the
    // sound switch was saved as off, so music is still on.
    m_Engine.StepFixed();
    EXPECT_FALSE(Sounds().Sound());
    EXPECT_TRUE(Sounds().Music());
}

TEST_F(SoundManagerTest, SameMusicIsNotRestartedButStartsAgainAfterStopBGM) {
    const AudioMixer::VoiceId first = NextVoice();
    Sounds().PlayBGM("BGM_01");
    ASSERT_TRUE(AudioMixer::Main().Has(first));
    EXPECT_EQ(MusicChannel().Clip()->Name(), "BGM_01");

    // One second is twice the clip's length, so a channel still playing after it must have looped.
    m_Engine.Step(1.0f);
    Sounds().PlayBGM("BGM_01");
    EXPECT_TRUE(AudioMixer::Main().Has(first)) << "the same music goes on";
    EXPECT_TRUE(MusicChannel().IsPlaying()) << "the music channel loops past the clip's end";

    // Stopping also clears the clip, so the same name no longer counts as the music already
    // playing and starts a new voice.
    Sounds().StopBGM();
    EXPECT_FALSE(MusicChannel().IsPlaying());
    EXPECT_EQ(MusicChannel().Clip(), nullptr);
    const AudioMixer::VoiceId again = NextVoice();
    Sounds().PlayBGM("BGM_01");
    EXPECT_TRUE(AudioMixer::Main().Has(again));

    const AudioMixer::VoiceId other = NextVoice();
    Sounds().PlayBGM("BGM_02");
    EXPECT_TRUE(AudioMixer::Main().Has(other));
    // The channel has a single source, so the new music replaces the old voice and does not play
    // beside it.
    EXPECT_FALSE(AudioMixer::Main().Has(again));
    EXPECT_EQ(MusicChannel().Clip()->Name(), "BGM_02");
}

TEST_F(SoundManagerTest, MusicOffStopsAtOnceAndOnAgainWaitsForTheNextPlayBGM) {
    Sounds().PlayBGM("BGM_01");
    ASSERT_TRUE(MusicChannel().IsPlaying());

    Sounds().SetMusic(false);
    EXPECT_FALSE(MusicChannel().IsPlaying());
    EXPECT_EQ(m_Store.GetString("MUSIC"), "false");
    EXPECT_FALSE(SetModel::Instance().MusicMute());
    // With the switch off this starts nothing, and the request is not kept for later.
    Sounds().PlayBGM("BGM_01");
    EXPECT_FALSE(MusicChannel().IsPlaying());

    Sounds().SetMusic(true);
    EXPECT_TRUE(SetModel::Instance().MusicMute());
    // The step gives the music a chance to come back by itself; it must not.
    m_Engine.StepFixed();
    EXPECT_FALSE(MusicChannel().IsPlaying());
    Sounds().PlayBGM("BGM_01");
    EXPECT_TRUE(MusicChannel().IsPlaying());
}

TEST_F(SoundManagerTest, MissingClipsAreLoggedAndPlayNothing) {
    Sounds().PlayAudio("ui_nothing");
    // Recent(1) compares the whole last message. The one for effects includes the path, while the
    // one for music below does not.
    EXPECT_EQ(engine::Log::Recent(1), (std::vector<std::string>{"Audio/ui_nothing路径存在错误"}));
    EXPECT_EQ(PlayingSoundChannels(), 0);

    Sounds().PlayBGM("BGM_nothing");
    EXPECT_EQ(engine::Log::Recent(1), (std::vector<std::string>{"路径存在错误"}));
    EXPECT_FALSE(MusicChannel().IsPlaying());

    // A missing music keeps the one on the channel.
    Sounds().PlayBGM("BGM_01");
    // The failed load must come before any change to the channel, so BGM_01 keeps both its clip
    // and its playback.
    Sounds().PlayBGM("BGM_nothing");
    EXPECT_EQ(MusicChannel().Clip()->Name(), "BGM_01");
    EXPECT_TRUE(MusicChannel().IsPlaying());
}

}  // namespace
}  // namespace armory
