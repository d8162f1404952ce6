/*
 * Passes the file name to the inherited InitData, then Validate runs each typed getter once per
 * record ID.
 */
#include "game/config/DefaultConfig.h"

namespace armory {

DefaultConfig::DefaultConfig(const std::string& fileName) {
    InitData(fileName);
}

void DefaultConfig::Validate() const {
    for (const std::string& key : RecordIds()) {
        // The results are dropped: the calls matter only for their conversions, so a new getter
        // needs a line here.
        GetID(key);
        GetDefault_Gold(key);
        GetDefault_Diamond(key);
        GetDefault_Stamina(key);
        GetDefault_RevertStamina(key);
        GetDefault_RecoverTime(key);
        GetDefault_OnceGameStamina(key);
        GetDefault_Sensitivity(key);
        GetDefault_AcceleratedRewardNun(key);
        GetDefault_AcceleratedTime(key);
        GetDefault_GiftBoxNum(key);
        GetDefault_OfflineTime(key);
        GetDefault_AdReward_Stamina(key);
    }
}

}  // namespace armory
