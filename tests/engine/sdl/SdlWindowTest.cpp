#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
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

class FocusRecorder : public Component {
public:
    explicit FocusRecorder(std::vector<std::string>& log) : m_Log(log) {}
    void OnApplicationFocus(bool hasFocus) override { m_Log.push_back(hasFocus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { m_Log.push_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& m_Log;
};

void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    SDL_PushEvent(&event);
}

// Losing focus or being minimised is the app going to the background: one notification when
// the window stops being active and one when it is active again, however the two overlap.
TEST_F(SdlWindowTest, FocusAndMinimisingMakeTheWindowInactiveOnce) {
    SdlWindow window;
    ASSERT_TRUE(window.Open("Armory", 100, 100)) << SDL_GetError();
    window.Poll(m_Engine);
    std::vector<std::string> log;
    SceneObject::Create("Probe").AddComponent<FocusRecorder>(log);
    m_Engine.StepFixed();
    EXPECT_TRUE(window.IsActive());

    PushWindowEvent(window.Handle(), SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(window.Handle(), SDL_WINDOWEVENT_MINIMIZED);
    window.Poll(m_Engine);
    EXPECT_FALSE(window.IsActive());
    PushWindowEvent(window.Handle(), SDL_WINDOWEVENT_FOCUS_GAINED);
    window.Poll(m_Engine);
    EXPECT_FALSE(window.IsActive()) << "still minimised";
    EXPECT_EQ(log, (std::vector<std::string>{"unfocus", "pause"}));

    // Waiting returns as soon as the window is back, having handled the event that brought it.
    PushWindowEvent(window.Handle(), SDL_WINDOWEVENT_RESTORED);
    window.WaitWhileInactive(m_Engine);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"unfocus", "pause", "focus", "resume"}));
}

TEST_F(SdlWindowTest, WaitingEndsWhenThePlayerQuits) {
    SdlWindow window;
    ASSERT_TRUE(window.Open("Armory", 100, 100)) << SDL_GetError();
    PushWindowEvent(window.Handle(), SDL_WINDOWEVENT_FOCUS_LOST);
    window.Poll(m_Engine);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.WaitWhileInactive(m_Engine);
    EXPECT_FALSE(window.IsActive());
    EXPECT_TRUE(m_Engine.QuitRequested());
}

}  // namespace
}  // namespace engine::test
