/*
 * Loads the enemy type table and checks it by calling each column getter and dropping the values.
 */
#include "game/config/ActorData.h"

namespace armory {

ActorData::ActorData(const std::string& fileName) {
    InitData(fileName);
}

void ActorData::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetActorID(key);
        GetActorModel(key);
        GetGunID(key);
        GetBomb(key);
    }
}

}  // namespace armory
