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

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    bool m_PointerDown = false;
    bool m_VerticalSync = false;
    bool m_RedrawRequested = true;
    Clock::time_point m_NextFrame{};
};

}  // namespace engine
