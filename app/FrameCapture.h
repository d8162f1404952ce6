#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Picture.h"

namespace armory {

// Draws the current frame off-screen with the window's renderer (no display needed).
class FrameCapture {
public:
    // Nothing (with the reason in the log) when there is no off-screen GL on this machine.
    static std::optional<engine::Picture> Draw();
    static bool WritePng(const std::filesystem::path& file);
};

}  // namespace armory
