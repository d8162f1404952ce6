/*
 * Lets tests run the real SDL drawing code without a window: a draw list goes through the drawer
 * and a software renderer into a picture in memory, which Draw returns for inspection. The
 * functions at the end build the single commands such a list consists of.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/engine/sdl/TestPicture.h"

namespace engine::test {

// A software renderer drawing into a picture that the test reads back; no display involved.
class SoftwareTarget {
public:
    // Each member is built from the one before it, so picture, renderer and drawer must stay
    // declared in this order.
    SoftwareTarget(int width, int height)
        : m_Picture(width, height),
          m_Renderer(SDL_CreateSoftwareRenderer(m_Picture.Surface())),
          m_Drawer(std::make_unique<SdlRenderer>(m_Renderer)) {
        m_Drawer->SetBackground(kBackground);
    }
    ~SoftwareTarget() {
        // The drawer goes first because it works on the renderer, then the renderer while the
        // surface it draws to still exists. The picture is freed after this body.
        m_Drawer.reset();
        SDL_DestroyRenderer(m_Renderer);
    }
    // A copy would destroy the same renderer a second time.
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Draws for a window of the picture's size unless told otherwise (hi-DPI).
    const TestPicture& Draw(const DrawList& list, int windowWidth = 0, int windowHeight = 0) {
        // Half the picture's size here imitates a display with two pixels per window unit.
        m_Drawer->Draw(list, windowWidth ? windowWidth : m_Picture.Width(),
                       windowHeight ? windowHeight : m_Picture.Height());
        // SDL may queue drawing commands, so without the flush the picture could still lack some
        // of them.
        SDL_RenderFlush(m_Renderer);
        return m_Picture;
    }

    SdlRenderer& Drawer() { return *m_Drawer; }
    SDL_Renderer* Renderer() const { return m_Renderer; }

    static constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
    // The same colour as kBackground in 8-bit channels; change both together.
    static constexpr Rgba kBackgroundRgba{0, 0, 0, 255};

private:
    TestPicture m_Picture;
    SDL_Renderer* m_Renderer;
    std::unique_ptr<SdlRenderer> m_Drawer;
};

// Commands as the tests write them.
inline DrawCommand RectCommand(ScreenRect rect, Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Rect;
    command.rect = rect;
    command.color = color;
    return command;
}

inline DrawCommand SpriteCommand(ScreenRect rect, std::string sprite, Color tint = {}) {
    DrawCommand command = RectCommand(rect, tint);
    command.kind = DrawCommand::Kind::Sprite;
    command.sprite = std::move(sprite);
    return command;
}

inline DrawCommand TextCommand(ScreenRect rect, std::string text, Color color = {}, float size = 24.0f) {
    DrawCommand command = RectCommand(rect, color);
    command.kind = DrawCommand::Kind::Text;
    // The run carries the colour too, so changing the command's colour afterwards leaves the run's
    // as it was.
    command.runs.push_back({std::move(text), color});
    command.fontSize = size;
    return command;
}

inline DrawCommand ClipCommand(ScreenRect rect) {
    DrawCommand command = RectCommand(rect, {});
    command.kind = DrawCommand::Kind::PushClip;
    return command;
}

inline DrawCommand PopClipCommand() {
    DrawCommand command;
    command.kind = DrawCommand::Kind::PopClip;
    return command;
}

}  // namespace engine::test
