/*
 * Loads the enemy timeline table and checks it by calling each column getter and dropping the
 * values it returns.
 */
#include "game/config/CSLevelData.h"

namespace armory {

CSLevelData::CSLevelData(const std::string& fileName) {
    InitData(fileName);
}

void CSLevelData::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetID(key);
        GetLevelID(key);
        GetRound(key);
        GetOrder(key);
        GetActorID(key);
        GetPathID(key);
    }
}

}  // namespace armory
