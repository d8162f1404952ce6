#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Screen.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"
#include "tests/engine/sdl/SoftwareTarget.h"

namespace engine::test {
namespace {

// SDL's dummy video driver: a real window object and renderer, no display.
class SdlWindowTest : public ::testing::Test {
protected:
    ~SdlWindowTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    ScopedEnvironmentVariable m_Driver{"SDL_VIDEODRIVER", "dummy"};
    Engine m_Engine;
};

TEST_F(SdlWindowTest, TheScreenFollowsTheWindowsSize) {
    SdlWindow window;
    ASSERT_TRUE(window.Open("Armory", 270, 480)) << SDL_GetError();
    EXPECT_EQ(Screen::Width(), 270);
    EXPECT_EQ(Screen::Height(), 480);

    SDL_SetWindowSize(window.Handle(), 300, 500);
    window.Poll(m_Engine);
    EXPECT_EQ(window.Width(), 300);
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 500);
}

TEST_F(SdlWindowTest, PresentDrawsTheList) {
    SdlWindow window;
    ASSERT_TRUE(window.Open("Armory", 100, 100)) << SDL_GetError();
    window.Present({RectCommand({10, 10, 20, 20}, {1, 0, 0, 1})});
    SDL_Renderer* renderer = SDL_GetRenderer(window.Handle());
    ASSERT_NE(renderer, nullptr);
    Uint32 pixels[2] = {0, 0};
    const SDL_Rect inside{15, 15, 1, 1};
    const SDL_Rect outside{50, 50, 1, 1};
    SDL_RenderReadPixels(renderer, &inside, SDL_PIXELFORMAT_ARGB8888, &pixels[0], 4);
    SDL_RenderReadPixels(renderer, &outside, SDL_PIXELFORMAT_ARGB8888, &pixels[1], 4);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_NE(pixels[1], 0xFFFF0000u);
}

}  // namespace
}  // namespace engine::test
