/*
 * Holds the asset root in a function-local static, set up on first use, which Root and SetRoot
 * share.
 */
#include "engine/assets/AssetPaths.h"

#include <utility>

namespace engine {

namespace {

std::filesystem::path& CurrentRoot() {
    static std::filesystem::path root = ARMORY_DEFAULT_ASSET_DIR;
    return root;
}

}  // namespace

const std::filesystem::path& AssetPaths::Root() {
    return CurrentRoot();
}

void AssetPaths::SetRoot(std::filesystem::path root) {
    CurrentRoot() = std::move(root);
}

}  // namespace engine
