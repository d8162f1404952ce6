#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Screen.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"

namespace engine::test {
namespace {

// SDL's off-screen video driver: a real window object with a GL context (through EGL), no display.
class SdlWindowTest : public ::testing::Test {
protected:
    ~SdlWindowTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    ScopedEnvironmentVariable m_Driver{"SDL_VIDEODRIVER", "offscreen"};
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

}  // namespace
}  // namespace engine::test
