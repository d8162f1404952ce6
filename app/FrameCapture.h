#pragma once

#include <filesystem>

namespace armory {

// Draws the current frame off-screen with the window's drawing code and writes it as a PNG.
class FrameCapture {
public:
    static bool WritePng(const std::filesystem::path& file);
};

}  // namespace armory
