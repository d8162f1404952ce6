/*
 * Chooses an optional level and gun, then has GameManager load the play scene. An omitted id
 * leaves the current choice alone.
 */
#include "game/battle/BattleEntry.h"

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/WeaponModel.h"

namespace armory {

bool BattleEntry::Prepare(std::optional<int> levelId, std::optional<int> gunId) {
    WeaponModel& weapons = WeaponModel::Instance();
    // Gun ids run from 1 to the list's size. This check comes before the level is set, so a bad
    // gun changes nothing; the gun is set only once the level was accepted.
    if (gunId && (*gunId < 1 || *gunId > static_cast<int>(weapons.WeaponList().size()))) {
        engine::Log::Error("There is no gun {}", *gunId);
        return false;
    }
    LevelModel& levels = LevelModel::Instance();
    if (levelId && !levels.SetLevelByID(*levelId)) {
        engine::Log::Error("There is no level {}", *levelId);
        return false;
    }
    if (gunId) weapons.SetCurrentWeaponByID(*gunId);
    GameManager::Instance().LoadPlayScene();
    return true;
}

}  // namespace armory
