/*
 * Resolves a resource path to a model file and gets the model through one shared cache, with
 * GltfReader as the loader. Load returns a result the caller can check; Require builds on it and
 * treats failure as fatal.
 */
#include "engine/model/ModelLibrary.h"

#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentCache.h"
#include "engine/assets/ContentError.h"
#include "engine/model/GltfReader.h"

namespace engine {

namespace {

ContentCache<ModelAsset>& Models() {
    static ContentCache<ModelAsset> cache;
    return cache;
}

}  // namespace

std::filesystem::path ModelLibrary::ModelFile(std::string_view path) {
    const std::filesystem::path base = AssetPaths::ResourcesDir() / std::string(path);
    // Appending keeps dots in the name: "Crate.v2" becomes "Crate.v2.glb", where replace_extension
    // would give "Crate.glb".
    std::filesystem::path binary = base;
    binary += ".glb";
    std::filesystem::path text = base;
    text += ".gltf";
    // The .glb is used only when it stands alone; with both present the .gltf wins.
    return std::filesystem::exists(binary) && !std::filesystem::exists(text) ? binary : text;
}

LoadResult<ModelLibrary::ModelPtr> ModelLibrary::Load(std::string_view path) {
    return Models().Get(ModelFile(path),
                        [](const std::filesystem::path& file) { return GltfReader::Read(file); });
}

ModelLibrary::ModelPtr ModelLibrary::Require(std::string_view path) {
    LoadResult<ModelPtr> loaded = Load(path);
    if (!loaded) ContentError::Fail(loaded.Error());
    return loaded.Value();
}

// Models still held through a ModelPtr stay alive after this.
void ModelLibrary::ClearCache() {
    Models().Clear();
}

}  // namespace engine
