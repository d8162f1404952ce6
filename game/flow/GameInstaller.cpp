/*
 * Names the boot scene, resets the singletons together with the configuration constants, and lists
 * the open views, giving an empty list when there is no view manager.
 */
#include "game/flow/GameInstaller.h"

#include "game/config/Const.h"
#include "game/core/SingletonRegistry.h"
#include "game/ui/UIMgr.h"

namespace armory {

std::string GameInstaller::BootSceneName() { return "Login"; }

void GameInstaller::Reset() {
    SingletonRegistry::ResetAll();
    Const::ResetToBuiltIns();
}

std::vector<std::string> GameInstaller::OpenViews() {
    // Asking must not create the manager.
    const UIMgr* manager = UIMgr::GetCurrentInstance();
    return manager ? manager->OpenViewNames() : std::vector<std::string>{};
}

}  // namespace armory
