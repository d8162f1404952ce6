/*
 * Draws world and UI lists through the GL renderer into an off-screen picture whose pixels a test
 * can check. Construction makes the GL context current, then builds the target, the renderer and
 * the image source that the renderer draws from. Draw binds the target, renders one frame and
 * reads it back into a picture that the object keeps until the next Draw replaces it. The free
 * functions build the draw commands that tests put into a UI list.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/gl/GlRenderer.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/gl/OffscreenTarget.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldDrawList.h"
#include "engine/sdl/SdlImageSource.h"
#include "tests/engine/sdl/TestPicture.h"

namespace engine::test {

// The GL renderer drawing off-screen on Mesa's software rasteriser into a picture that the test
// reads back; no display involved.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height)
        : m_Width(width), m_Height(height), m_Ready(OffscreenContext::MakeCurrent()) {
        // Without a context the three pointers stay null. Draw tests m_Ready and reports the
        // failure there, as a constructor cannot fail a test by its result.
        if (!m_Ready) return;
        m_Target = std::make_unique<OffscreenTarget>(width, height);
        m_Renderer = std::make_unique<GlRenderer>();
        m_Images = std::make_unique<SdlImageSource>(*m_Renderer);
        m_Renderer->SetImages(m_Images.get());
        m_Renderer->SetBackground(kBackground);
    }
    ~SoftwareTarget() {
        // Another target may have been made current since, and GL objects can only be released
        // with a context current. The image source goes before the renderer it was built on, and
        // the target last.
        if (m_Ready) OffscreenContext::MakeCurrent();
        m_Images.reset();
        m_Renderer.reset();
        m_Target.reset();
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Draws for a window of the picture's size unless told otherwise (hi-DPI).
    const TestPicture& Draw(const DrawList& list, int windowWidth = 0, int windowHeight = 0) {
        return Draw(WorldDrawList(), list, windowWidth, windowHeight);
    }
    const TestPicture& Draw(const WorldDrawList& world, const DrawList& list, int windowWidth = 0,
                            int windowHeight = 0, const std::optional<ScreenRect>& damage = std::nullopt) {
        EXPECT_TRUE(m_Ready && m_Target->Valid()) << "no off-screen GL";
        // EXPECT_TRUE does not leave the function, so a picture of the right size is still
        // returned for the caller to refer to.
        if (!m_Ready) {
            m_Picture.emplace(m_Width, m_Height);
            return *m_Picture;
        }
        m_Target->Bind();
        // A window size of 0 means the picture's own. With a 128 pixel picture and a windowWidth
        // of 64, each window unit covers two pixels.
        m_Renderer->DrawFrame(world, list, windowWidth ? windowWidth : m_Width,
                              windowHeight ? windowHeight : m_Height, m_Width, m_Height, damage);
        m_Picture.emplace(m_Target->Read());
        return *m_Picture;
    }

    GlRenderer& Renderer() { return *m_Renderer; }
    SdlImageSource& Images() { return *m_Images; }

    static constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
    // The same colour as kBackground in 8-bit channels, for comparing with pixels; the two have to
    // change together.
    static constexpr Rgba kBackgroundRgba{0, 0, 0, 255};

private:
    int m_Width;
    int m_Height;
    bool m_Ready;
    std::unique_ptr<OffscreenTarget> m_Target;
    std::unique_ptr<GlRenderer> m_Renderer;
    std::unique_ptr<SdlImageSource> m_Images;
    std::optional<TestPicture> m_Picture;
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
