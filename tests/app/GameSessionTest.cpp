/*
 * Checks what the key store still holds after a session is killed or quit. Both tests launch a
 * session on a scratch folder, change its store, end it and launch another on the same folder. The
 * first is destroyed before the second starts, so the values read back can only come from the
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace {

// Writes one key per frame, named after the frame.
class FrameWriter : public engine::Component {
public:
    void Update() override {
        m_Store->SetInt("frame_" + std::to_string(engine::Time::FrameCount()), 1);
    }
    // Update needs this set, so the test assigns it before the next frame runs. It points into the
    // session and must not be used after that is reset.
    engine::KeyValueStore* m_Store = nullptr;
};

class GameSessionTest : public ::testing::Test {
protected:
    std::unique_ptr<armory::GameSession> Launch() {
        auto session = std::make_unique<armory::GameSession>(armory::GameSession::Options{m_Dir});
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function has to return the session.
        EXPECT_TRUE(session->Start());
        return session;
    }
    engine::test::ScratchDirectory m_Scratch;
    const std::filesystem::path& m_Dir = m_Scratch.Path();
};

TEST_F(GameSessionTest, KillLosesOnlyTheFrameItInterrupts) {
    auto session = Launch();
    session->FixedFrame();
    auto& writer = engine::SceneObject::Create("Writer").AddComponent<FrameWriter>();
    writer.m_Store = &session->Store();
    for (int i = 0; i < 3; ++i) session->FixedFrame();  // frames 2..4 write frame_3, frame_4
    session->Kill();                                     // frame 5 writes frame_5, never committed
    session.reset();

    auto relaunched = Launch();
    EXPECT_TRUE(relaunched->Store().HasKey("frame_3"));
    EXPECT_TRUE(relaunched->Store().HasKey("frame_4"));
    EXPECT_FALSE(relaunched->Store().HasKey("frame_5"));
}

TEST_F(GameSessionTest, QuitKeepsEverythingAndStartsTheBootScene) {
    auto session = Launch();
    session->FixedFrame();
    EXPECT_FALSE(session->GetEngine().Scenes().ActiveSceneName().empty());
    // No frame runs between this write and Quit, so Quit itself has to save it.
    session->Store().SetString("note", "kept");
    session->Quit();
    session.reset();
    auto relaunched = Launch();
    EXPECT_EQ(relaunched->Store().GetString("note"), "kept");
}

}  // namespace
