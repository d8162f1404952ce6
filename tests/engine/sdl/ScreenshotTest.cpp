/*
 * Renders a small draw list to a PNG, loads the file back and compares single pixels, then checks
 * that a failing write returns false, logs its path and reason, and leaves no file behind.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdl/Screenshot.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/engine/sdl/SoftwareTarget.h"
#include "tests/engine/sdl/SpriteFolder.h"

namespace engine::test {
namespace {

TEST(ScreenshotTest, SavesTheDrawnListAsAPng) {
    SpriteFolder sprites;
    sprites.WriteSvg("Sprites/UI/Gem", SpriteFolder::Solid(32, 32, "#0000ff"));
    ScratchDirectory scratch;
    const auto file = scratch.Path() / "shots" / "home.png";
    // Another test in the same process may have started video already, so the check after the
    // write counts only if it was off before.
    const bool videoBefore = SDL_WasInit(SDL_INIT_VIDEO) != 0;

    // The green rect spans x 80 to 180 and y 0 to 100, but the clip leaves x 100 to 120 and y 10
    // to 30. So (110, 20) is green, while (90, 20), (130, 20) and (110, 50) keep the background.
    const DrawList list{RectCommand({10, 10, 40, 30}, {1, 0, 0, 1}),
                        ClipCommand({100, 10, 20, 20}),
                        RectCommand({80, 0, 100, 100}, {0, 1, 0, 1}),
                        PopClipCommand(),
                        TextCommand({0, 100, 240, 60}, "Armory", {1, 1, 1, 1}, 40.0f),
                        SpriteCommand({0, 200, 64, 64}, "Sprites/UI/Gem"),
                        SpriteCommand({100, 200, 30, 30}, "Sprites/UI/Missing")};
    ASSERT_TRUE(Screenshot::Write(list, 240, 320, file));
    if (!videoBefore) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a screenshot needs no video system";
    }

    const TestPicture picture = TestPicture::Load(file);
    ASSERT_TRUE(picture.Valid()) << IMG_GetError();
    ASSERT_EQ(picture.Width(), 240);
    ASSERT_EQ(picture.Height(), 320);
    const Color background = SdlRenderer::kDefaultBackground;
    // Rounded to the nearest step, because the background pixels are compared exactly below.
    const Rgba backgroundRgba{static_cast<int>(std::lround(background.r * 255)),
                              static_cast<int>(std::lround(background.g * 255)),
                              static_cast<int>(std::lround(background.b * 255)), 255};
    EXPECT_EQ(picture.At(30, 25), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(110, 20), (Rgba{0, 255, 0, 255}));
    for (const auto& [x, y] : {std::pair{90, 20}, {130, 20}, {110, 50}, {200, 300}})
        EXPECT_EQ(picture.At(x, y), backgroundRgba) << x << ", " << y;
    const PixelBox text = picture.Ink(backgroundRgba, {0, 100, 240, 60});
    EXPECT_GT(text.count, 300);
    EXPECT_GT(text.Width(), 80);
    EXPECT_TRUE(picture.At(32, 232).Near({0, 0, 255, 255}));
    // The centre of the sprite that has no file: it is drawn as opaque magenta instead of being
    // skipped.
    EXPECT_EQ(picture.At(115, 215), (Rgba{255, 0, 255, 255}));
}

TEST(ScreenshotTest, FailsWithTheReasonInTheLog) {
    ScratchDirectory scratch;
    std::ofstream(scratch.Path() / "file") << "not a folder";
    struct Case {
        const char* name;
        int width, height;
        std::filesystem::path path;
        std::string reason;
    };
    // The first case fails on its zero width, the second because a regular file stands where the
    // folder would have to be.
    const Case cases[] = {
        {"no size", 0, 100, scratch.Path() / "a.png", "empty"},
        {"folder is a file", 10, 10, scratch.Path() / "file" / "b.png", "folder"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a line logged by the previous one cannot satisfy the
        // checks.
        Log::ClearMemory();
        EXPECT_FALSE(Screenshot::Write({}, c.width, c.height, c.path)) << c.name;
        EXPECT_TRUE(Log::Contains(c.path.string())) << c.name;
        EXPECT_TRUE(Log::Contains(c.reason)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
