/*
 * Maps a weapon ID to its sprite path through the weapon table; callers must expect an empty
 * string for an unknown ID.
 */
#include "game/ui/WeaponSprites.h"

#include "engine/core/Log.h"
#include "game/config/WeaponData.h"

namespace armory {

std::string GetWeaponSprite(int weaponId) {
    const WeaponData data("WeaponData.txt");
    const std::string key = std::to_string(weaponId);
    if (!data.HasKey(key)) {
        engine::Log::Error("No gun {} in WeaponData.txt, so no icon for it", weaponId);
        return {};
    }
    return "Sprites/Guns/" + data.GetGunModel(key);
}

}  // namespace armory
