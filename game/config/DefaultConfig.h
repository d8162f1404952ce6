#pragma once

#include <string>

#include "game/config/BaseData.h"

namespace armory {

// "DefaultConfig.txt": the designers' starting values, one record "1" of integer columns.
class DefaultConfig : public BaseData {
public:
    explicit DefaultConfig(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    int GetID(const std::string& key) const { return GetInt(key, "ID"); }
    int GetDefault_Gold(const std::string& key) const { return GetInt(key, "Default_Gold"); }
    int GetDefault_Diamond(const std::string& key) const { return GetInt(key, "Default_Diamond"); }
    int GetDefault_Stamina(const std::string& key) const { return GetInt(key, "Default_Stamina"); }
    int GetDefault_RevertStamina(const std::string& key) const {
        return GetInt(key, "Default_RevertStamina");
    }
    int GetDefault_RecoverTime(const std::string& key) const { return GetInt(key, "Default_RecoverTime"); }
    int GetDefault_OnceGameStamina(const std::string& key) const {
        return GetInt(key, "Default_OnceGameStamina");
    }
    int GetDefault_Sensitivity(const std::string& key) const { return GetInt(key, "Default_Sensitivity"); }
    int GetDefault_AcceleratedRewardNun(const std::string& key) const {
        return GetInt(key, "Default_AcceleratedRewardNun");
    }
    int GetDefault_AcceleratedTime(const std::string& key) const {
        return GetInt(key, "Default_AcceleratedTime");
    }
    int GetDefault_GiftBoxNum(const std::string& key) const { return GetInt(key, "Default_GiftBoxNum"); }
    int GetDefault_OfflineTime(const std::string& key) const { return GetInt(key, "Default_OfflineTime"); }
    int GetDefault_AdReward_Stamina(const std::string& key) const {
        return GetInt(key, "Default_AdReward_Stamina");
    }
};

}  // namespace armory
