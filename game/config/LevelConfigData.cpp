/*
 * Fills the level table through the inherited InitData and offers a pass that reads each level's
 * columns by record ID.
 */
#include "game/config/LevelConfigData.h"

namespace armory {

LevelConfigData::LevelConfigData(const std::string& fileName) {
    InitData(fileName);
}

void LevelConfigData::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetLevelID(key);
        GetMapID(key);
        GetEnemyHP(key);
        GetRecommend(key);
        GetTryGun(key);
        GetIsBoss(key);
    }
}

}  // namespace armory
