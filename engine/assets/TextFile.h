#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace engine
