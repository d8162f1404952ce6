#pragma once

#include <chrono>
#include <string>

#include "engine/core/Engine.h"

struct SDL_Window;

namespace engine {

// The desktop window with its GL ES 3 context: mouse as the finger, Escape as the back key,
// window focus as the app's focus, closing the window as quitting.
class SdlWindow : public PlatformEvents {
public:
    SdlWindow();
    ~SdlWindow() override;

    // Whether a display can be opened at all (without opening a window).
    static bool DisplayAvailable();
    // Opens the window with a current GL ES 3 context.
    bool Open(const std::string& title, int width, int height);
    void Poll(Engine& engine) override;
    // Focused and not minimised. An inactive window is an app in the background: it runs no
    // frames, so the time away is paid once, by the game's catch-up on the return.
    bool IsActive() const { return m_Focused && !m_Minimized; }
    // Sleeps until the window is active again or the player quits; the events that come
    // meanwhile are handled as Poll handles them.
    void WaitWhileInactive(Engine& engine);
    // Shows what was drawn. Without vertical sync it then sleeps out the rest of the frame's
    // share of a second, so the window never draws more than kMaxFramesPerSecond.
    void Present();
    // Sleeps until the next frame is due (after Present, or instead of it for a frame that
    // needed no drawing).
    void WaitForNextFrame();
    // Whether the window lost its picture (uncovered, resized, restored) since the last call.
    bool TakeRedrawRequest();
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // The GL drawable in pixels (more than the window's size on hi-DPI screens).
    int OutputWidth() const;
    int OutputHeight() const;
    SDL_Window* Handle() const { return m_Window; }
    bool VerticalSync() const { return m_VerticalSync; }

    static constexpr int kMaxFramesPerSecond = 60;

private:
    using Clock = std::chrono::steady_clock;

    void Resized(int width, int height);
    // Focus and pause notifications follow IsActive, whichever of focus and minimising changed.
    void NotifyActiveChange(Engine& engine);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    bool m_PointerDown = false;
    bool m_Focused = true;
    bool m_Minimized = false;
    bool m_NotifiedActive = true;
    bool m_VerticalSync = false;
    bool m_RedrawRequested = true;
    Clock::time_point m_NextFrame{};
};

}  // namespace engine
