#include "engine/model/ModelLibrary.h"

#include <map>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/model/GltfReader.h"

namespace engine {

namespace {

std::map<std::filesystem::path, ModelLibrary::ModelPtr>& ModelCache() {
    static std::map<std::filesystem::path, ModelLibrary::ModelPtr> cache;
    return cache;
}

}  // namespace

std::filesystem::path ModelLibrary::ModelFile(std::string_view path) {
    const std::filesystem::path base = AssetPaths::ResourcesDir() / std::string(path);
    std::filesystem::path binary = base;
    binary += ".glb";
    std::filesystem::path text = base;
    text += ".gltf";
    return std::filesystem::exists(binary) && !std::filesystem::exists(text) ? binary : text;
}

LoadResult<ModelLibrary::ModelPtr> ModelLibrary::Load(std::string_view path) {
    const std::filesystem::path file = ModelFile(path);
    auto& cache = ModelCache();
    if (auto it = cache.find(file); it != cache.end()) return LoadResult<ModelPtr>::Success(it->second);
    LoadResult<ModelPtr> loaded = GltfReader::Read(file);
    if (loaded) cache.emplace(file, loaded.Value());
    return loaded;
}

ModelLibrary::ModelPtr ModelLibrary::Require(std::string_view path) {
    LoadResult<ModelPtr> loaded = Load(path);
    if (!loaded) ContentError::Fail(loaded.Error());
    return loaded.Value();
}

void ModelLibrary::ClearCache() {
    ModelCache().clear();
}

}  // namespace engine
