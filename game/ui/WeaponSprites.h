#pragma once

#include <string>

namespace armory {

// The icon of a gun: "Sprites/Guns/" followed by the gun's "GunModel" in the weapon table
// ("Sprites/Guns/Gun_07"); empty, with an error in the log, for an ID the table does not have.
std::string GetWeaponSprite(int weaponId);

}  // namespace armory
