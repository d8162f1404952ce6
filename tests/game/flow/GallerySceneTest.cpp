/*
 * Plays the gallery through a script in a complete game session on a scratch save directory. Run
 * builds the session, starts it in the gallery and feeds the script lines to the driver, which
 * taps buttons by name and checks the log. The gallery logs a running view number with the model's
 * path, and that line is what the script waits on. The wall clock is manual for the length of each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiLocator.h"
#include "game/flow/GalleryScene.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace {

// The gallery in the real game, started as `armory --scene Gallery` starts it, driven by a
// script that taps its buttons.
class GallerySceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::WallClock::Main().SetManual(true); }
    void TearDown() override { engine::WallClock::Main().SetManual(false); }

    int Run(const std::vector<std::string>& lines) {
        armory::ScriptDriver driver([this] {
            // The start scene has to be set before Start. A session that cannot start is handed to
            // the driver as null.
            auto session =
                std::make_unique<armory::GameSession>(armory::GameSession::Options{m_Scratch.Path()});
            session->SetStartScene("Gallery");
            return session->Start() ? std::move(session) : nullptr;
        });
        driver.SetTargetLocator(
            [](engine::SceneObject& target) { return engine::UiLocator::ScreenCentre(target); });
        return driver.RunLines(lines, "gallery.script");
    }

    engine::test::ScratchDirectory m_Scratch;
};

TEST_F(GallerySceneTest, NextAndPrevStepThroughEveryShippedModel) {
    const std::vector<std::string> models = armory::GalleryScene::ShippedModels();
    ASSERT_GE(models.size(), 3u);
    EXPECT_NE(std::find(models.begin(), models.end(), "Models/Soldier"), models.end());

    std::vector<std::string> lines = {"frames 3", "expect scene Gallery",
                                      "expect log Gallery view 1: " + models[0]};
    const std::size_t n = models.size();
    // Running up to and including n makes the last tap wrap round. With 3 models, views 2, 3 and 4
    // show models[1], models[2] and models[0].
    for (std::size_t i = 1; i <= n; ++i) {
        lines.push_back("tap btnNext");
        lines.push_back("expect log Gallery view " + std::to_string(i + 1) + ": " + models[i % n]);
    }
    // Round to the first again, then back from it to the last.
    lines.push_back("tap btnPrev");
    // The view number counts views, not models, so stepping back raises it too: with 3 models this
    // is view 5, showing models[2].
    lines.push_back("expect log Gallery view " + std::to_string(n + 2) + ": " + models.back());
    EXPECT_EQ(Run(lines), 0);
}

TEST_F(GallerySceneTest, AnUnknownStartSceneStopsTheStart) {
    armory::GameSession session(armory::GameSession::Options{m_Scratch.Path()});
    session.SetStartScene("NoSuchScene");
    EXPECT_FALSE(session.Start());
}

}  // namespace
