#pragma once

#include <filesystem>

#include "engine/render/DrawList.h"

namespace engine {

// Pictures of a frame without a window: the draw list goes through the same drawing code into
// an off-screen surface (SDL's software renderer), so it works on machines without a display.
class Screenshot {
public:
    // Draws the list for a window of width x height and saves it as a PNG, making the folder if
    // needed. False, with the reason in the log, when it cannot.
    static bool Write(const DrawList& list, int width, int height, const std::filesystem::path& path);
};

}  // namespace engine
