#pragma once

#include <string>

#include "game/config/BaseData.h"
#include "game/config/BaseData.h"

namespace armory {

// "GunData.txt": how every gun behaves in battle; the player's guns are keyed by weapon ID,
// enemy guns by the ID their actor names.
class GunData : public BaseData {
public:
    explicit GunData(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    std::string GetGunID(const std::string& key) const { return GetQuoted(key, "GunID"); }
    std::string GetWeaponName(const std::string& key) const { return GetQuoted(key, "WeaponName"); }
    int GetWeaponLevel(const std::string& key) const { return GetInt(key, "WeaponLevel"); }
    std::string GetGunModel(const std::string& key) const { return GetQuoted(key, "GunModel"); }
    int GetType(const std::string& key) const { return GetInt(key, "Type"); }
    // Seconds between two trigger pulls.
    float GetShootTime(const std::string& key) const { return GetFloat(key, "ShootTime"); }
    // Shots per trigger pull.
    int GetCombo(const std::string& key) const { return GetInt(key, "Combo"); }
    int GetDamage(const std::string& key) const { return GetInt(key, "Damage"); }
    int GetMagazine(const std::string& key) const { return GetInt(key, "Magazine"); }
    // Shots per second within one pull.
    float GetFireRate(const std::string& key) const { return GetFloat(key, "FireRate"); }
    float GetStability(const std::string& key) const { return GetFloat(key, "Stability"); }
};

}  // namespace armory
