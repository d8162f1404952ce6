/*
 * Turns a resource path into a shared clip: Load looks in the cache first, then reads the file,
 * parses the recipe and caches the new clip. ClearCache drops only the cache's own references, so
 * clips still held elsewhere stay alive.
 */
#include "engine/audio/AudioLibrary.h"

#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/TextFile.h"
#include "engine/audio/RecipeParser.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Keyed by file, so a different asset root never hands out another root's clip.
std::map<std::filesystem::path, AudioLibrary::ClipPtr>& ClipCache() {
    // Created on first use, so it is ready even if a clip is loaded while other statics are being
    // set up.
    static std::map<std::filesystem::path, AudioLibrary::ClipPtr> cache;
    return cache;
}

}  // namespace

std::filesystem::path AudioLibrary::RecipeFile(std::string_view path) {
    return AssetPaths::ResourcesDir() / (std::string(path) + ".json");
}

AudioLibrary::ClipPtr AudioLibrary::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::filesystem::path file = RecipeFile(path);
    auto& cache = ClipCache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;

    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) return nullptr;
    LoadResult<SoundRecipe> recipe = RecipeParser::Parse(*text, file.string());
    if (!recipe) {
        Log::Error(recipe.Error());
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "Audio/ui_button" becomes
    // "ui_button".
    auto clip = std::make_shared<const AudioClip>(file.stem().string(), std::move(recipe.Value()));
    cache.emplace(file, clip);
    return clip;
}

void AudioLibrary::ClearCache() {
    ClipCache().clear();
}

}  // namespace engine
