/*
 * Sets up the weapon table through the inherited InitData and lets Validate call each column's
 * getter for each record ID.
 */
#include "game/config/WeaponData.h"

namespace armory {

WeaponData::WeaponData(const std::string& fileName) {
    InitData(fileName);
}

void WeaponData::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetGunID(key);
        GetWeaponName(key);
        GetWeaponLevel(key);
        GetGunModel(key);
        GetType(key);
        GetDamage(key);
        GetMagazineSize(key);
        GetFiringRate(key);
        GetAccuracy(key);
        GetPrice_Diamond(key);
        GetAdd_Diamond(key);
        GetInterval(key);
        // The four gold columns go through GetQuotedDecimal instead of GetInt, and the text it
        // returns is dropped here.
        GetSellGold(key);
        GetOutPut_Gold(key);
        GetOutput_Gold_Second(key);
        GetPrice_Gold(key);
        GetShowDamage(key);
    }
}

}  // namespace armory
