#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/FrameCapture.h"
#include "app/ScriptDriver.h"
#include "engine/sdl/PngFile.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiLocator.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// The boot, home and loading screens as the game draws them now, against the committed pictures
// (refresh those only for a deliberate change of the look).
class ReferencePicturesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::WallClock::Main().SetManual(true); }
    void TearDown() override { engine::WallClock::Main().SetManual(false); }

    // Its own folder: two test runs on one machine must not share pictures.
    engine::test::ScratchDirectory m_Scratch;
    const fs::path& m_Dir = m_Scratch.Path();
};

struct Difference {
    int width = 0, height = 0;
    long long differing = 0;  // pixels with a channel off by more than the tolerance
    double meanError = 0.0;
};

Difference Compare(const engine::Picture& a, const engine::Picture& b, int tolerance) {
    Difference difference{a.width, a.height, 0, 0.0};
    if (a.width != b.width || a.height != b.height) return {a.width, a.height, -1, 0.0};
    long long total = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int error = std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
            worst = std::max(worst, error);
            total += error;
        }
        if (worst > tolerance) ++difference.differing;
    }
    difference.meanError = static_cast<double>(total) / static_cast<double>(a.pixels.size() / 4 * 3);
    return difference;
}

TEST_F(ReferencePicturesTest, BootHomeAndLoadingLookAsTheyDid) {
    armory::ScriptDriver driver([this] {
        auto session = std::make_unique<armory::GameSession>(armory::GameSession::Options{m_Dir / "data"});
        return session->Start() ? std::move(session) : nullptr;
    });
    driver.SetTargetLocator(
        [](engine::SceneObject& target) { return engine::UiLocator::ScreenCentre(target); });
    driver.SetScreenshotWriter([](const std::string& file) { return armory::FrameCapture::WritePng(file); });
    const std::string shots = m_Dir.string() + "/";
    // Past the board tutorial, which dims the home screen and leaves only the buy button.
    ASSERT_EQ(driver.RunLines({"store m_GuideHechengBtn_PlayerModel true", "store m_GuideHecheng_PlayerModel true",
                               "frames 20", "screenshot " + shots + "boot.png", "wait 3",
                               "expect scene MainMenu", "screenshot " + shots + "home.png", "tap btnGame",
                               "frames 10", "screenshot " + shots + "loading.png"},
                              "reference.script"),
              0);
    const fs::path references =
        fs::path(ARMORY_DEFAULT_ASSET_DIR).parent_path() / "tests/engine/gl/reference";
    for (const char* name : {"boot.png", "home.png", "loading.png"}) {
        const engine::Picture reference = engine::PngFile::Read(references / name);
        const engine::Picture now = engine::PngFile::Read(m_Dir / name);
        ASSERT_GT(reference.width, 0) << name;
        const Difference difference = Compare(now, reference, 40);
        // Edges of scaled art may round to the other side of a pixel; shapes and colours may not move.
        EXPECT_GE(difference.differing, 0) << name << ": the size changed";
        EXPECT_LE(difference.differing, now.width * now.height / 100)
            << name << ", mean error " << difference.meanError;
        EXPECT_LT(difference.meanError, 1.5) << name;
    }
}

}  // namespace
