#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;

// The desktop window: mouse as the finger, Escape as the back key, window focus as the app's
// focus, closing the window as quitting.
class SdlWindow : public PlatformEvents {
public:
    SdlWindow();
    ~SdlWindow() override;

    // Whether a display can be opened at all (without opening a window).
    static bool DisplayAvailable();
    bool Open(const std::string& title, int width, int height);
    void Poll(Engine& engine) override;
    // Focused and not minimised. An inactive window is an app in the background: it runs no
    // frames, so the time away is paid once, by the game's catch-up on the return.
    bool IsActive() const { return m_Focused && !m_Minimized; }
    // Sleeps until the window is active again or the player quits; the events that come
    // meanwhile are handled as Poll handles them.
    void WaitWhileInactive(Engine& engine);
    // Draws the frame's list (in window pixels) and shows it.
    void Present(const DrawList& list);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // After a successful Open.
    SdlRenderer& Renderer() { return *m_Drawer; }
    SDL_Window* Handle() const { return m_Window; }

private:
    void Resized(int width, int height);
    // Focus and pause notifications follow IsActive, whichever of focus and minimising changed.
    void NotifyActiveChange(Engine& engine);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Drawer;
    int m_Width = 0;
    int m_Height = 0;
    bool m_PointerDown = false;
    bool m_Focused = true;
    bool m_Minimized = false;
    bool m_NotifiedActive = true;
};

}  // namespace engine
