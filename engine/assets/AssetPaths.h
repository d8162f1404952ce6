#pragma once

#include <filesystem>

namespace engine {

// Where the shipped content lives. The build points at the repository's assets/ folder;
// the --assets option and tests move it elsewhere. Main thread only.
class AssetPaths {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    // Templates, sprites and sounds loaded by path.
    static std::filesystem::path ResourcesDir() { return Root() / "Resources"; }
    // Data files read as they are (tables, configuration).
    static std::filesystem::path StreamingAssetsDir() { return Root() / "StreamingAssets"; }
    static std::filesystem::path ScenesDir() { return Root() / "Scenes"; }
};

}  // namespace engine
