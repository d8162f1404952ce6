/*
 * Finds, parses and builds scenes kept as JSON files in the scenes folder. Install gives the scene
 * manager two callbacks: one fills a scene by going through Exists, Load and BuildDetached, the
 * other only answers whether a file is there.
 */
#include "engine/assets/SceneFiles.h"

#include <optional>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TemplateParser.h"
#include "engine/assets/TextFile.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::filesystem::path SceneFiles::File(const std::string& name) {
    return AssetPaths::ScenesDir() / (name + ".json");
}

bool SceneFiles::Exists(const std::string& name) {
    std::error_code error;
    // The error_code overload turns a failed lookup into false instead of an exception. An empty
    // name is refused first, as it would ask for a file called ".json".
    return !name.empty() && std::filesystem::is_regular_file(File(name), error);
}

LoadResult<Template> SceneFiles::Load(const std::string& name) {
    const std::filesystem::path file = File(name);
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) return LoadResult<Template>::Failure(file.string() + ": scene file not found");
    return TemplateParser::ParseScene(*text, file.string(), name);
}

void SceneFiles::Install(SceneManager& scenes) {
    scenes.SetFileLoader(
        [](const std::string& name, Scene& scene) {
            if (!Exists(name)) return false;
            LoadResult<Template> loaded = Load(name);
            if (!loaded) ContentError::Fail(loaded.Error());
            // Each root is built outside the scene, then ownership moves to it.
            for (std::unique_ptr<SceneObject>& root : BuildDetached(loaded.Value()))
                scene.AdoptRoot(std::move(root));
            return true;
        },
        [](const std::string& name) { return Exists(name); });
}

}  // namespace engine
