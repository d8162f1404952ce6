#pragma once

#include <string>

#include "game/config/BaseData.h"
#include "game/config/BaseData.h"

namespace armory {

// "LevelConfigData.txt": one record per shooting level, IDs consecutive from 10001.
class LevelConfigData : public BaseData {
public:
    explicit LevelConfigData(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    std::string GetLevelID(const std::string& key) const { return GetQuoted(key, "LevelID"); }
    // "006" and "007" are whole scenes; any other ID names a map template.
    std::string GetMapID(const std::string& key) const { return GetQuoted(key, "MapID"); }
    int GetEnemyHP(const std::string& key) const { return GetInt(key, "EnemyHP"); }
    // The gun level the level is balanced for.
    int GetRecommend(const std::string& key) const { return GetInt(key, "Recommend"); }
    // The gun offered as a trial; 0 offers none.
    int GetTryGun(const std::string& key) const { return GetInt(key, "TryGun"); }
    int GetIsBoss(const std::string& key) const { return GetInt(key, "IsBoss"); }
};

}  // namespace armory
