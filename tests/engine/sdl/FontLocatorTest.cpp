/*
 * Checks the font lookup against the fonts of the machine running the tests, against a scratch
 * folder holding a stub file, and against an empty folder for the text reported on failure. The
 * first case needs DejaVu Sans installed and prints that same report when the lookup finds
 * nothing.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/sdl/FontLocator.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace engine::test {
namespace {

TEST(FontLocatorTest, FindsDejaVuOnThisSystem) {
    ASSERT_EQ(TTF_Init(), 0);
    const FontLocator locator;
    for (const bool bold : {false, true}) {
        const auto file = locator.Find(bold);
        ASSERT_TRUE(file.has_value()) << locator.MissingMessage(bold);
        EXPECT_EQ(file->filename(), FontLocator::FileName(bold));
        TTF_Font* font = TTF_OpenFont(file->string().c_str(), 20);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        EXPECT_STREQ(TTF_FontFaceFamilyName(font), "DejaVu Sans");
        // True only for the exact style name "Bold", so the regular face passes with any other
        // name, such as "Book".
        EXPECT_EQ(std::string(TTF_FontFaceStyleName(font)) == "Bold", bold) << TTF_FontFaceStyleName(font);
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(FontLocatorTest, LooksThroughSubfoldersOfTheGivenFolders) {
    ScratchDirectory empty;
    ScratchDirectory fonts;
    const auto nested = fonts.Path() / "vendor" / "sans";
    std::filesystem::create_directories(nested);
    // The content is no real font, so this case passes only while the lookup goes by file name.
    std::ofstream(nested / "DejaVuSans-Bold.ttf") << "font";
    const FontLocator locator({empty.Path(), fonts.Path()}, false);
    EXPECT_EQ(locator.Find(true), nested / "DejaVuSans-Bold.ttf");
    // Only the bold file exists, and it must not stand in for the regular one.
    EXPECT_FALSE(locator.Find(false).has_value());
}

TEST(FontLocatorTest, MissingMessageSaysWhatToInstallAndWhereItLooked) {
    ScratchDirectory empty;
    const FontLocator locator({empty.Path()}, false);
    const std::string message = locator.MissingMessage(false);
    EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos);
    EXPECT_NE(message.find(empty.Path().string()), std::string::npos);
}

}  // namespace
}  // namespace engine::test
