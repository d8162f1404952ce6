#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace armory::test {

// An empty asset root for one test with a way to put tables into its Datas folder.
class TestDataFolder {
public:
    void WriteTable(const std::string& fileName, const std::string& text) const {
        const std::filesystem::path folder = engine::AssetPaths::StreamingAssetsDir() / "Datas";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / fileName, std::ios::binary) << text;
    }

private:
    engine::test::TestAssetFolder m_Folder;
};

}  // namespace armory::test
