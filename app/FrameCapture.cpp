#include "app/FrameCapture.h"

#include "engine/render/UiRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/Screen.h"

namespace armory {

bool FrameCapture::WritePng(const std::filesystem::path& file) {
    engine::DrawList list;
    engine::UiRenderer::BuildDrawList(list);
    return engine::Screenshot::Write(list, engine::Screen::Width(), engine::Screen::Height(), file);
}

}  // namespace armory
