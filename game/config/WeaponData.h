#pragma once

#include <string>

#include "game/config/BaseData.h"

namespace armory {

// "WeaponData.txt": the gun catalogue in merge order, record IDs 1..GetDataNum(). The gold columns
// stay text so the weapon model can parse them into exact decimals.
class WeaponData : public BaseData {
public:
    explicit WeaponData(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    std::string GetGunID(const std::string& key) const { return GetQuoted(key, "GunID"); }
    std::string GetWeaponName(const std::string& key) const { return GetQuoted(key, "WeaponName"); }
    int GetWeaponLevel(const std::string& key) const { return GetInt(key, "WeaponLevel"); }
    std::string GetGunModel(const std::string& key) const { return GetQuoted(key, "GunModel"); }
    // 1 handgun, 2 shotgun, 3 submachine gun, 4 rifle.
    int GetType(const std::string& key) const { return GetInt(key, "Type"); }
    int GetDamage(const std::string& key) const { return GetInt(key, "Damage"); }
    int GetMagazineSize(const std::string& key) const { return GetInt(key, "MagazineSize"); }
    int GetFiringRate(const std::string& key) const { return GetInt(key, "FiringRate"); }
    int GetAccuracy(const std::string& key) const { return GetInt(key, "Accuracy"); }
    int GetPrice_Diamond(const std::string& key) const { return GetInt(key, "Price_Diamond"); }
    int GetAdd_Diamond(const std::string& key) const { return GetInt(key, "Add_Diamond"); }
    // Milliseconds between two payouts of the gun on the merge board.
    int GetInterval(const std::string& key) const { return GetInt(key, "Interval"); }
    std::string GetSellGold(const std::string& key) const { return GetQuotedDecimal(key, "SellGold"); }
    std::string GetOutPut_Gold(const std::string& key) const {
        return GetQuotedDecimal(key, "OutPut_Gold");
    }
    std::string GetOutput_Gold_Second(const std::string& key) const {
        return GetQuotedDecimal(key, "Output_Gold_Second");
    }
    std::string GetPrice_Gold(const std::string& key) const { return GetQuotedDecimal(key, "Price_Gold"); }
    int GetShowDamage(const std::string& key) const { return GetInt(key, "ShowDamage"); }
};

}  // namespace armory
