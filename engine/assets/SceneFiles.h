#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/LoadResult.h"
#include "engine/assets/Template.h"

namespace engine {

class SceneManager;

// Scenes described as files: Scenes/NAME.json, in the template format with several roots
// (see Template.h).
class SceneFiles {
public:
    static std::filesystem::path File(const std::string& name);
    static bool Exists(const std::string& name);
    static LoadResult<Template> Load(const std::string& name);
    // Lets the scene manager build scenes from these files. A scene without a file is left to
    // the manager to report; a broken file stops the game through ContentError.
    static void Install(SceneManager& scenes);
};

}  // namespace engine
