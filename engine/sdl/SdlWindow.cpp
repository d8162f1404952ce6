#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlRenderer.h"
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
    // Textures go before their renderer.
    m_Drawer.reset();
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_Window || m_Renderer) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool available = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    m_Drawer = std::make_unique<SdlRenderer>(m_Renderer);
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
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Resized(event.window.data1, event.window.data2);
                }
                break;
            case SDL_RENDER_DEVICE_RESET:
                // The device lost every texture; they load again on their next use.
                if (m_Drawer) m_Drawer->DropTextures();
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

void SdlWindow::Present(const DrawList& list) {
    if (!m_Drawer) return;
    m_Drawer->Draw(list, m_Width, m_Height);
    SDL_RenderPresent(m_Renderer);
}

}  // namespace engine
