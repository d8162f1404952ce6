#include "game/flow/GameInstaller.h"

#include "game/config/Const.h"
#include "game/core/SingletonRegistry.h"

namespace armory {

std::string GameInstaller::BootSceneName() { return "Login"; }

void GameInstaller::Reset() {
    SingletonRegistry::ResetAll();
    Const::ResetToBuiltIns();
}

// No view layer yet: nothing is ever open.
std::vector<std::string> GameInstaller::OpenViews() { return {}; }

}  // namespace armory
