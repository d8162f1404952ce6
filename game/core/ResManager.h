#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace armory {

// How an asset type is read from the packaged resources, one loader per loadable type.
// Load gives nullptr when the resource does not exist.
template <class T>
struct AssetLoader;

template <>
struct AssetLoader<engine::AudioClip> {
    static std::shared_ptr<const engine::AudioClip> Load(std::string_view path);
};

template <>
struct AssetLoader<engine::Template> {
    static std::shared_ptr<const engine::Template> Load(std::string_view path);
};

// A small cache of loaded assets by resource path ("Audio/ui_button"), oldest first. A path that
// was not found is cached too, so it is looked for only once until unloaded.
class ResManager : public Singleton<ResManager> {
public:
    struct AssetToLoad {
        // A std::shared_ptr<const T> of the type the path was first loaded as; null when missing.
        std::any Asset;
        std::string AssetName;
    };

    // The asset at assetName, or nullptr when there is none or the path was cached as another type.
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view assetName) {
        if (assetName.empty()) return nullptr;
        std::any asset = Cached(assetName);
        if (!asset.has_value()) asset = Record(assetName, AssetLoader<T>::Load(assetName));
        const auto* typed = std::any_cast<std::shared_ptr<const T>>(&asset);
        return typed ? *typed : nullptr;
    }

    // Forgets a cached path; an unknown path is ignored.
    void UnLoadAsset(std::string_view assetName);
    // Drops the oldest paths while more than kMaxCached are cached.
    void ClearUp();

    // The cached paths, oldest first.
    const std::vector<std::string>& ListName() const { return listName; }

    static constexpr std::size_t kMaxCached = 50;

private:
    // The cached asset (trimming the cache first), or an empty any when the path is not cached.
    std::any Cached(std::string_view assetName);
    std::any Record(std::string_view assetName, std::any asset);

    std::map<std::string, AssetToLoad, std::less<>> loadedAssetDict;
    std::vector<std::string> listName;
};

}  // namespace armory
