#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/LoadedLibraries.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE: key = Key::Escape; return true;
        case SDLK_AC_BACK: key = Key::Escape; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_w: key = Key::W; return true;
        case SDLK_a: key = Key::A; return true;
        case SDLK_s: key = Key::S; return true;
        case SDLK_d: key = Key::D; return true;
        case SDLK_j: key = Key::J; return true;
        case SDLK_RETURN: key = Key::Return; return true;
        default: return false;
    }
}
}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_Window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back to its off-screen driver when no display answers: that is no display for a
    // player, unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool fallback = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    const bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const bool available = SDL_GetNumVideoDisplays() > 0 && (!fallback || asked);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    // Mesa's software rasteriser starts a thread per core and wakes them all for every frame:
    // on the home screen, which redraws a small part at a time, that costs more than it saves,
    // while a battle's full 3D frame needs a few to keep 60 a second (two were too few). Only that
    // driver reads the variable, when it loads, so it is set before the first GL window; a value
    // the user gave wins.
    setenv("LP_NUM_THREADS", "4", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // The same GL ES 3.0 the phones have, whatever the desktop offers besides.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!m_Window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        Log::Error(std::string("Cannot create a GL ES 3.0 context: ") + SDL_GetError());
        return false;
    }
    LoadedLibraries::KeepGlDriversLoaded();
    m_VerticalSync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    Log::Info("Window GL context ready, vertical sync {}", m_VerticalSync ? "on" : "off");
    // The window manager may not have granted the asked size.
    int grantedWidth = 0;
    int grantedHeight = 0;
    SDL_GetWindowSize(m_Window, &grantedWidth, &grantedHeight);
    Resized(grantedWidth, grantedHeight);
    return true;
}

void SdlWindow::Resized(int width, int height) {
    m_Width = width;
    m_Height = height;
    Screen::SetSize(width, height);
}

void SdlWindow::Poll(Engine& engine) {
    Input& input = engine.GetInput();
    // Window pixels with the origin at the bottom left, like the rest of the engine.
    auto toScreen = [this](int x, int y) { return Vector2(static_cast<float>(x), static_cast<float>(m_Height - y)); };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    m_PointerDown = true;
                    input.QueuePointerDown(toScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && m_PointerDown) {
                    m_PointerDown = false;
                    input.QueuePointerUp(toScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (m_PointerDown) input.QueuePointerMove(toScreen(event.motion.x, event.motion.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key;
                if (event.key.repeat || !MapKey(event.key.keysym.sym, key)) break;
                if (event.type == SDL_KEYDOWN) input.QueueKeyDown(key);
                else input.QueueKeyUp(key);
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    m_Focused = true;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    m_Focused = false;
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    m_Minimized = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    m_Minimized = false;
                    m_RedrawRequested = true;
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Resized(event.window.data1, event.window.data2);
                    m_RedrawRequested = true;
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    m_RedrawRequested = true;
                }
                break;
            default: break;
        }
        NotifyActiveChange(engine);
    }
}

void SdlWindow::NotifyActiveChange(Engine& engine) {
    if (IsActive() == m_NotifiedActive) return;
    m_NotifiedActive = IsActive();
    engine.NotifyFocus(m_NotifiedActive);
    engine.NotifyPause(!m_NotifiedActive);
}

void SdlWindow::WaitWhileInactive(Engine& engine) {
    // Blocks in SDL until something happens, then lets Poll take every pending event.
    while (!IsActive() && !engine.QuitRequested() && SDL_WaitEvent(nullptr) == 1) Poll(engine);
}

int SdlWindow::OutputWidth() const {
    int width = m_Width;
    if (m_Window) SDL_GL_GetDrawableSize(m_Window, &width, nullptr);
    return width;
}

int SdlWindow::OutputHeight() const {
    int height = m_Height;
    if (m_Window) SDL_GL_GetDrawableSize(m_Window, nullptr, &height);
    return height;
}

void SdlWindow::Present() {
    if (!m_Window) return;
    SDL_GL_SwapWindow(m_Window);
    if (!m_VerticalSync) WaitForNextFrame();
}

bool SdlWindow::TakeRedrawRequest() {
    return std::exchange(m_RedrawRequested, false);
}

void SdlWindow::WaitForNextFrame() {
    constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kMaxFramesPerSecond;
    const auto now = Clock::now();
    // A frame that ran late starts the schedule again instead of rushing to catch up.
    if (m_NextFrame < now - kFrame) m_NextFrame = now;
    m_NextFrame += kFrame;
    std::this_thread::sleep_until(m_NextFrame);
}

}  // namespace engine
