#include "game/core/ResManager.h"

#include <filesystem>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Log.h"

namespace armory {

std::shared_ptr<const engine::AudioClip> AssetLoader<engine::AudioClip>::Load(std::string_view path) {
    return engine::AudioLibrary::Load(path);
}

std::shared_ptr<const engine::Template> AssetLoader<engine::Template>::Load(std::string_view path) {
    engine::LoadResult<engine::Resources::TemplatePtr> loaded = engine::Resources::LoadTemplate(path);
    if (loaded) return loaded.Value();
    // A missing template is an ordinary miss; a broken one is a content bug worth a log line.
    std::error_code ignored;
    if (std::filesystem::exists(engine::Resources::TemplateFile(path), ignored)) engine::Log::Error(loaded.Error());
    return nullptr;
}

std::any ResManager::Cached(std::string_view assetName) {
    const auto it = loadedAssetDict.find(assetName);
    if (it == loadedAssetDict.end()) return {};
    // Taken before trimming: the caller gets its asset even if the trim drops this very path.
    std::any asset = it->second.Asset;
    ClearUp();
    return asset;
}

std::any ResManager::Record(std::string_view assetName, std::any asset) {
    std::string path(assetName);
    loadedAssetDict[path] = AssetToLoad{asset, path};
    listName.push_back(std::move(path));
    return asset;
}

void ResManager::UnLoadAsset(std::string_view assetName) {
    const auto it = loadedAssetDict.find(assetName);
    if (it == loadedAssetDict.end()) return;
    loadedAssetDict.erase(it);
    std::erase(listName, assetName);
}

void ResManager::ClearUp() {
    while (listName.size() > kMaxCached) UnLoadAsset(std::string(listName.front()));
}

}  // namespace armory
