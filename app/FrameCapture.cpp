/*
 * Renders the current frame into an off-screen target of the engine's screen size and returns or
 * saves the pixels. The context must be current before the target and the renderer are created, as
 * both need GL.
 */
#include "app/FrameCapture.h"

#include "app/FrameRenderer.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/gl/OffscreenTarget.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Screen.h"

namespace armory {

std::optional<engine::Picture> FrameCapture::Draw() {
    if (!engine::OffscreenContext::MakeCurrent()) return std::nullopt;
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    engine::OffscreenTarget target(width, height);
    if (!target.Valid()) return std::nullopt;
    target.Bind();
    FrameRenderer renderer;
    // Layout and output sizes are equal, so one layout pixel is one pixel of the picture.
    renderer.Draw(width, height, width, height);
    return target.Read();
}

bool FrameCapture::WritePng(const std::filesystem::path& file) {
    const std::optional<engine::Picture> picture = Draw();
    return picture && engine::PngFile::Write(*picture, file);
}

}  // namespace armory
