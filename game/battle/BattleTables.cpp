/*
 * Checks the gun, actor and wave tables against their rules and returns the text of the first
 * fault, or nothing. Guns come first, then the actors that refer to them, then the waves row by
 * row.
 */
#include "game/battle/BattleTables.h"

#include <set>
#include <utility>

#include "game/config/ActorData.h"
#include "game/config/CSLevelData.h"
#include "game/config/GunData.h"

namespace armory {

std::optional<std::string> BattleTables::Check(const ActorData& actors, const GunData& guns,
                                               const CSLevelData& waves) {
    for (const std::string& gun : guns.RecordIds())
        if (guns.GetFireRate(gun) <= 0.0f) return "GunData.txt [" + gun + "]: FireRate must be above 0";
    for (const std::string& actor : actors.RecordIds())
        if (!guns.HasKey(actors.GetGunID(actor)))
            return "ActorData.txt [" + actor + "]: GunID \"" + actors.GetGunID(actor) +
                   "\" is not in GunData.txt";
    // Levels whose block of rows has ended. Meeting one again means its rows are split, as in
    // 10001, 10002, 10001.
    std::set<std::string> finished;
    std::string level;
    std::pair<int, int> last{0, 0};
    for (int row = 1; row <= waves.GetDataNum(); ++row) {
        const std::string key = std::to_string(row);
        const std::string rowLevel = waves.GetLevelID(key);
        const std::pair<int, int> wave{waves.GetRound(key), waves.GetOrder(key)};
        if (rowLevel != level) {
            if (!level.empty()) finished.insert(level);
            if (finished.contains(rowLevel))
                return "CSLevelData.txt [" + key + "]: the rows of level " + rowLevel + " are not together";
            level = rowLevel;
        } else if (wave < last) {
            // Pairs compare by round, then order: (2, 1) may follow (1, 5), but (1, 4) may not.
            // Equal waves pass, so several rows can share one.
            return "CSLevelData.txt [" + key + "]: round " + std::to_string(wave.first) + " order " +
                   std::to_string(wave.second) + " comes after a later wave";
        }
        last = wave;
    }
    return std::nullopt;
}

}  // namespace armory
