#pragma once

#include <string>

#include "game/config/BaseData.h"
#include "game/config/BaseData.h"

namespace armory {

// "CSLevelData.txt": the enemy timeline, one record per entity, IDs consecutive from 1; the
// records of one level are contiguous and sorted by round and order.
class CSLevelData : public BaseData {
public:
    explicit CSLevelData(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    std::string GetID(const std::string& key) const { return GetQuoted(key, "ID"); }
    std::string GetLevelID(const std::string& key) const { return GetQuoted(key, "LevelID"); }
    int GetRound(const std::string& key) const { return GetInt(key, "Round"); }
    int GetOrder(const std::string& key) const { return GetInt(key, "Order"); }
    // An ActorData record ID, or "player" for the player's own move.
    std::string GetActorID(const std::string& key) const { return GetQuoted(key, "ActorID"); }
    int GetPathID(const std::string& key) const { return GetInt(key, "PathID"); }
};

}  // namespace armory
