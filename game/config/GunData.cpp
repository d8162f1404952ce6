/*
 * Sets up the gun table through the inherited InitData and lets Validate exercise its text,
 * integer and float getters for each record.
 */
#include "game/config/GunData.h"

namespace armory {

GunData::GunData(const std::string& fileName) {
    InitData(fileName);
}

void GunData::Validate() const {
    // With no record IDs the loop body never runs and Validate returns normally.
    for (const std::string& key : RecordIds()) {
        GetGunID(key);
        GetWeaponName(key);
        GetWeaponLevel(key);
        GetGunModel(key);
        GetType(key);
        GetShootTime(key);
        GetCombo(key);
        GetDamage(key);
        GetMagazine(key);
        GetFireRate(key);
        GetStability(key);
    }
}

}  // namespace armory
