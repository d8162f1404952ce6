#pragma once

#include <optional>
#include <string>

namespace armory {

class ActorData;
class CSLevelData;
class GunData;

// The battle tables' own rules, checked when a battle starts so that broken data stops the game
// with a clear message instead of a level that can never end: every gun fires at a rate above
// 0, every actor's gun is in the gun table, and each level's wave rows are together and sorted
// by round and order.
class BattleTables {
public:
    // The first fault found, naming the table and the record; none when the tables hold.
    static std::optional<std::string> Check(const ActorData& actors, const GunData& guns,
                                            const CSLevelData& waves);
};

}  // namespace armory
