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
    // Draws the frame's list (in window pixels) and shows it.
    void Present(const DrawList& list);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // After a successful Open.
    SdlRenderer& Renderer() { return *m_Drawer; }
    SDL_Window* Handle() const { return m_Window; }

private:
    void Resized(int width, int height);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Drawer;
    int m_Width = 0;
    int m_Height = 0;
    bool m_PointerDown = false;
};

}  // namespace engine
