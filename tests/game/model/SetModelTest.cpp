/*
 * Checks that the settings model starts from its defaults, writes each change to the store at once
 * and finds it again after a simulated restart. The fixture sets the configured sensitivity before
 * the model is first requested, because the singleton reads its values when it is built. A restart
 * lets the engine run one step, discards the model and reopens the file.
 */
#include "game/model/SetModel.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "game/config/Const.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

class SetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
        // As the boot scene does from the config table: the model must read the configured value.
        Const::Default_Sensitivity = 23;
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        // The configured values are static and would otherwise carry the 23 into other tests.
        Const::ResetToBuiltIns();
    }

    // A new run of the app on the same save, with only what reached the file.
    void Relaunch() {
        // This step is what carries pending writes into the file; Abandon below would drop them
        // otherwise.
        m_Engine.StepFixed();
        SingletonRegistry::ResetAll();
        m_Store.Abandon();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
    }

    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(SetModelTest, FreshInstallHasEverythingOnAndTheConfiguredSensitivity) {
    const SetModel& model = SetModel::Instance();
    // True is the state of a fresh install for the two mute flags as well, so despite their names
    // they are counted as on here.
    EXPECT_TRUE(model.SoundMute());
    EXPECT_TRUE(model.MusicMute());
    EXPECT_TRUE(model.Shake());
    EXPECT_EQ(model.Sensitivity(), 23);
    EXPECT_FLOAT_EQ(model.SlidingSpeed(), 10.0f);
}

TEST_F(SetModelTest, EverySetterWritesItsKeyAtOnceAndTheNextRunReadsIt) {
    SetModel& model = SetModel::Instance();
    model.SetSoundMute(false);
    model.SetMusicMute(false);
    model.SetShake(false);
    model.SetSensitivity(4);
    model.SetSlidingSpeed(2.5f);
    // These reads come before any engine step, so the setters must have passed their values to the
    // store themselves.
    EXPECT_EQ(m_Store.GetString("m_SoundMute"), "false");
    EXPECT_EQ(m_Store.GetString("m_MusicMute"), "false");
    EXPECT_EQ(m_Store.GetString("m_Shake"), "false");
    EXPECT_EQ(m_Store.GetInt("m_Sensitivity"), 4);
    EXPECT_FLOAT_EQ(m_Store.GetFloat("m_SlidingSpeed"), 2.5f);

    Relaunch();
    const SetModel& next = SetModel::Instance();
    EXPECT_FALSE(next.SoundMute());
    EXPECT_FALSE(next.MusicMute());
    EXPECT_FALSE(next.Shake());
    EXPECT_EQ(next.Sensitivity(), 4);
    EXPECT_FLOAT_EQ(next.SlidingSpeed(), 2.5f);
}

TEST_F(SetModelTest, RecoverSensitivityRestoresAndStoresTheDefault) {
    SetModel& model = SetModel::Instance();
    // Starting from the configured 23, three steps up and seven down give 19, a value that differs
    // from the default and so makes the recovery visible.
    for (int step = 0; step < 3; ++step) model.SetSensitivity(model.Sensitivity() + 1);
    model.SetSensitivity(model.Sensitivity() - 7);
    ASSERT_EQ(model.Sensitivity(), 19);

    model.RecoverSensitivity();
    EXPECT_EQ(model.Sensitivity(), 23);
    // The restored default is written like a chosen value. That is why the later run still reads
    // 23 after the configured default has become 30.
    EXPECT_EQ(m_Store.GetInt("m_Sensitivity"), 23);

    Relaunch();
    Const::Default_Sensitivity = 30;  // a stored value wins over a changed default
    EXPECT_EQ(SetModel::Instance().Sensitivity(), 23);
}

}  // namespace
}  // namespace armory
