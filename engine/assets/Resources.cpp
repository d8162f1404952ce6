/*
 * Loads templates by resource path, parses each file once and shares the unchangeable result
 * through a cache. LoadTemplate does the work and returns failures to the caller, RequireTemplate
 * ends the process on them, and OptionalTemplate accepts only a file that is absent.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/TemplateParser.h"
#include "engine/assets/TextFile.h"

namespace engine {

namespace {

// Keyed by file, so a different asset root never hands out another root's template.
std::map<std::filesystem::path, Resources::TemplatePtr>& TemplateCache() {
    static std::map<std::filesystem::path, Resources::TemplatePtr> cache;
    return cache;
}

}  // namespace

std::filesystem::path Resources::TemplateFile(std::string_view path) {
    // The extension is appended as text, so a dot in the name survives: "Gun.v2" becomes
    // "Gun.v2.json".
    return AssetPaths::ResourcesDir() / (std::string(path) + ".json");
}

LoadResult<Resources::TemplatePtr> Resources::LoadTemplate(std::string_view path) {
    const std::filesystem::path file = TemplateFile(path);
    auto& cache = TemplateCache();
    if (auto it = cache.find(file); it != cache.end()) return LoadResult<TemplatePtr>::Success(it->second);

    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) return LoadResult<TemplatePtr>::Failure(file.string() + ": template not found");
    LoadResult<Template> parsed = TemplateParser::ParseTemplate(*text, file.string());
    if (!parsed) return LoadResult<TemplatePtr>::Failure(parsed.Error());

    auto loaded = std::make_shared<const Template>(std::move(parsed.Value()));
    // Failures have returned by now and are not cached, so the next call reads the file again.
    cache.emplace(file, loaded);
    return LoadResult<TemplatePtr>::Success(std::move(loaded));
}

Resources::TemplatePtr Resources::RequireTemplate(std::string_view path) {
    LoadResult<TemplatePtr> loaded = LoadTemplate(path);
    if (!loaded) ContentError::Fail(loaded.Error());
    return loaded.Value();
}

Resources::TemplatePtr Resources::OptionalTemplate(std::string_view path) {
    // With an error code, exists returns false instead of throwing when the check itself fails,
    // and the result is null.
    std::error_code error;
    if (!std::filesystem::exists(TemplateFile(path), error)) return nullptr;
    // A file that exists but does not parse still ends the process.
    return RequireTemplate(path);
}

void Resources::ClearCache() {
    // Templates already handed out live on through their shared pointers; later loads create new
    // ones.
    TemplateCache().clear();
}

}  // namespace engine
