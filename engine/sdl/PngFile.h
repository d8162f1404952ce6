#pragma once

#include <filesystem>

#include "engine/render/Picture.h"

namespace engine {

// Pictures as PNG files (screenshots, reference images).
class PngFile {
public:
    // Makes the folder if needed. False, with the reason in the log, when it cannot.
    static bool Write(const Picture& picture, const std::filesystem::path& path);
    // An empty picture (with the reason in the log) when the file cannot be read.
    static Picture Read(const std::filesystem::path& path);
};

}  // namespace engine
