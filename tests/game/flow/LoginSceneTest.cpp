/*
 * Boots the real game and follows it from the login scene to the home scene. SetUp starts a
 * session on a scratch save with a manual clock, and the tests then step frames and send taps
 * through the engine's input. The way home opens only after the ad service has started, and then
 * either a tap or a two-second wait takes it. The log shows how often the switch ran.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace {

// The boot flow in the real game: defaults, title music, the ad service's start-up, then home.
class LoginSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::Main().SetManual(true);
        engine::Log::ClearMemory();
        m_Session = std::make_unique<armory::GameSession>(armory::GameSession::Options{m_Scratch.Path()});
        ASSERT_TRUE(m_Session->Start());
    }
    void TearDown() override {
        // The session ends while the clock is still manual, so no part of its shutdown sees real
        // time.
        m_Session.reset();
        engine::WallClock::Main().SetManual(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Session->FixedFrame();
    }
    // Press and release are given a frame each, so the game sees the pointer go down before it
    // comes up.
    void Tap() {
        engine::Input& input = m_Session->GetEngine().GetInput();
        input.QueuePointerDown({270, 480});
        Frames(1);
        input.QueuePointerUp({270, 480});
        Frames(1);
    }
    std::string Scene() { return m_Session->GetEngine().Scenes().ActiveSceneName(); }
    // Counts the log line written by the switch home. SetUp cleared the log, so only this test's
    // switches are found.
    int InitCompleteCount() {
        int count = 0;
        for (const auto& line : engine::Log::Recent(engine::Log::kMemoryLines))
            if (line.find("OnLogicClick MainMenu") != std::string::npos) ++count;
        return count;
    }

    engine::test::ScratchDirectory m_Scratch;
    std::unique_ptr<armory::GameSession> m_Session;
};

TEST_F(LoginSceneTest, LoadsDefaultsAndGoesHomeTwoSecondsAfterInitComplete) {
    Frames(1);
    EXPECT_EQ(Scene(), "Login");
    EXPECT_TRUE(armory::Const::isInit);
    Frames(400);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(InitCompleteCount(), 1);
}

TEST_F(LoginSceneTest, TapBeforeInitCompleteIsIgnoredAndTapAfterItSwitchesOnce) {
    Frames(1);
    Tap();
    Frames(1);
    EXPECT_EQ(Scene(), "Login") << "the ad service has not finished starting yet";

    // Wait for the start-up, then tap at once: the pending two-second switch must not run again.
    while (!engine::Log::Contains("InitComplete") && Scene() == "Login" &&
           m_Session->GetEngine().GetTime().frameCount < 600)
        Frames(1);
    Tap();
    EXPECT_EQ(Scene(), "MainMenu");
    // Runs past the two-second wait, so a pending switch that the tap had not cancelled would show
    // up as a second log line.
    Frames(200);
    EXPECT_EQ(InitCompleteCount(), 1);
}

}  // namespace
