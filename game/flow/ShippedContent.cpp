/*
 * Reads the shipped data once at boot just to find out whether it is usable. Tables are checked
 * first, then view templates, then the two scenes, so a broken table is reported before a broken
 * template. The table objects are temporaries that go away once validated.
 */
#include "game/flow/ShippedContent.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "game/config/ActorData.h"
#include "game/config/CSLevelData.h"
#include "game/config/DefaultConfig.h"
#include "game/config/GunData.h"
#include "game/config/LevelConfigData.h"
#include "game/config/ProductData.h"
#include "game/config/TaskConfig.h"
#include "game/config/WeaponData.h"
#include "game/config/ZhuanPanConfig.h"
#include "game/flow/GameInstaller.h"
#include "game/flow/LoginScene.h"

namespace armory {

namespace {

// Folders under Resources/ whose templates the boot and home screens use, and single templates.
constexpr const char* kHomeTemplateFolders[] = {"UI", "Prefabs"};
// Written like the paths TemplatesIn builds, relative to the resources root and without the
// extension.
constexpr const char* kHomeTemplates[] = {"pool"};

// The list is written out by hand: a new table is checked at boot only once it has its own line
// here.
void CheckTables() {
    DefaultConfig("DefaultConfig.txt").Validate();
    WeaponData("WeaponData.txt").Validate();
    LevelConfigData("LevelConfigData.txt").Validate();
    ActorData("ActorData.txt").Validate();
    GunData("GunData.txt").Validate();
    CSLevelData("CSLevelData.txt").Validate();
    ProductData("ProductData.txt").Validate();
    TaskConfig("TaskConfig.txt").Validate();
    ZhuanPanConfig("ZhuanPanConfig.txt").Validate();
}

// "UI/MainView" for every Resources/UI/*.json, in name order so the first fault is always the same.
std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> paths;
    // With an error code passed in, a folder that cannot be opened yields an empty list instead of
    // an exception. Subfolders are not entered.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::AssetPaths::ResourcesDir() / folder, error)) {
        if (entry.path().extension() == ".json") paths.push_back(folder + "/" + entry.path().stem().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void CheckTemplates() {
    for (const char* folder : kHomeTemplateFolders)
        for (const std::string& path : TemplatesIn(folder)) engine::Resources::RequireTemplate(path);
    for (const char* path : kHomeTemplates) engine::Resources::RequireTemplate(path);
}

void CheckScenes() {
    // Both names have to be std::string, because a braced list in a loop needs a single element
    // type.
    for (const std::string& name : {GameInstaller::BootSceneName(), std::string(LoginScene::kHomeScene)}) {
        const engine::LoadResult<engine::Template> scene = engine::SceneFiles::Load(name);
        // The loader returns its error instead of raising it, so it has to be passed on here to
        // stop the boot.
        if (!scene) engine::ContentError::Fail(scene.Error());
    }
}

}  // namespace

void ShippedContent::CheckAtBoot() {
    CheckTables();
    CheckTemplates();
    CheckScenes();
}

}  // namespace armory
