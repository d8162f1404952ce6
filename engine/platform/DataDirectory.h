#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game keeps its save, log and device id.
class DataDirectory {
public:
    // The override when given, else $XDG_DATA_HOME/armory, else ~/.local/share/armory. The folder
    // is created; a failure to create it is logged and the path returned anyway.
    static std::filesystem::path Resolve(const std::optional<std::string>& overrideDir);
};

}  // namespace engine
