#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Resources.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace engine::test {

// An empty asset root for one test: the loaders read from it until the test ends, then the
// previous root (and an empty cache) come back.
class TestAssetFolder {
public:
    TestAssetFolder() : m_Previous(AssetPaths::Root()) {
        AssetPaths::SetRoot(m_Scratch.Path());
        Resources::ClearCache();
    }
    ~TestAssetFolder() {
        AssetPaths::SetRoot(m_Previous);
        Resources::ClearCache();
    }
    TestAssetFolder(const TestAssetFolder&) = delete;
    TestAssetFolder& operator=(const TestAssetFolder&) = delete;

    // Writes Resources/<path>.json.
    void WriteTemplate(const std::string& path, const std::string& json) const {
        Write(AssetPaths::ResourcesDir() / (path + ".json"), json);
    }
    // Writes Scenes/<name>.json.
    void WriteScene(const std::string& name, const std::string& json) const {
        Write(AssetPaths::ScenesDir() / (name + ".json"), json);
    }

private:
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    ScratchDirectory m_Scratch;
    std::filesystem::path m_Previous;
};

}  // namespace engine::test
