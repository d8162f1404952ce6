#pragma once

#include <string>

#include "game/config/BaseData.h"
#include "game/config/BaseData.h"

namespace armory {

// "ActorData.txt": one record per enemy type.
class ActorData : public BaseData {
public:
    explicit ActorData(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    std::string GetActorID(const std::string& key) const { return GetQuoted(key, "ActorID"); }
    // 1 selects the second enemy template, anything else the first.
    int GetActorModel(const std::string& key) const { return GetInt(key, "ActorModel"); }
    // The GunData record of the enemy's gun.
    std::string GetGunID(const std::string& key) const { return GetQuoted(key, "GunID"); }
    int GetBomb(const std::string& key) const { return GetInt(key, "Bomb"); }
};

}  // namespace armory
