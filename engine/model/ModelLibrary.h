#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/LoadResult.h"
#include "engine/model/ModelAsset.h"

namespace engine {

// Models by path under Resources/ ("Models/Crate" is Resources/Models/Crate.gltf, or .glb).
// Loaded once and shared; failures are not kept. Main thread only.
class ModelLibrary {
public:
    using ModelPtr = std::shared_ptr<const ModelAsset>;

    static LoadResult<ModelPtr> Load(std::string_view path);
    // For shipped content: a model that does not load ends the process through ContentError.
    static ModelPtr Require(std::string_view path);
    // The .gltf or .glb file of a path; the .gltf name when neither exists.
    static std::filesystem::path ModelFile(std::string_view path);
    static void ClearCache();
};

}  // namespace engine
