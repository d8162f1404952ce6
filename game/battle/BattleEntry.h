#pragma once

#include <optional>

namespace armory {

// Starting a level straight away, for development runs and bots: the level and the battle gun
// are chosen as the board would choose them, then the game manager starts the level's clock.
class BattleEntry {
public:
    // False, and nothing changed, for a level or a gun the tables do not have.
    static bool Prepare(std::optional<int> levelId, std::optional<int> gunId);
};

}  // namespace armory
