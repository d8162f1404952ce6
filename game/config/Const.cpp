/*
 * Fills the game's shared default values, either from the config table or from the built-in
 * constants. Both functions overwrite static fields, so values that other code has already copied
 * do not change.
 */
#include "game/config/Const.h"

#include "game/config/DefaultConfig.h"

namespace armory {

void Const::LoadDefaults() {
    // The table is needed only while its values are copied and is released when the function
    // returns.
    const DefaultConfig config("DefaultConfig.txt");
    const std::string key = "1";
    Default_Gold = config.GetDefault_Gold(key);
    Default_Diamond = config.GetDefault_Diamond(key);
    Default_Stamina = config.GetDefault_Stamina(key);
    Default_RecoverTime = config.GetDefault_RecoverTime(key);
    Default_OnceGameStamina = config.GetDefault_OnceGameStamina(key);
    Default_Sensitivity = config.GetDefault_Sensitivity(key);
    Default_AcceleratedTime = config.GetDefault_AcceleratedTime(key);
    Default_AcceleratedRewardNun = config.GetDefault_AcceleratedRewardNun(key);
    Default_GiftBoxNum = config.GetDefault_GiftBoxNum(key);
    Default_OfflineTime = config.GetDefault_OfflineTime(key);
    Default_AdReward_Stamina = config.GetDefault_AdReward_Stamina(key);
}

// Also restores Default_RevertStamina, which LoadDefaults leaves alone. A new default needs a line
// here too, or its loaded value survives the reset; Default_Gold, for one, goes back to 1000.
void Const::ResetToBuiltIns() {
    isInit = false;
    Default_Gold = BuiltIn::Default_Gold;
    Default_Diamond = BuiltIn::Default_Diamond;
    Default_Stamina = BuiltIn::Default_Stamina;
    Default_RevertStamina = BuiltIn::Default_RevertStamina;
    Default_RecoverTime = BuiltIn::Default_RecoverTime;
    Default_OnceGameStamina = BuiltIn::Default_OnceGameStamina;
    Default_Sensitivity = BuiltIn::Default_Sensitivity;
    Default_AcceleratedTime = BuiltIn::Default_AcceleratedTime;
    Default_AcceleratedRewardNun = BuiltIn::Default_AcceleratedRewardNun;
    Default_GiftBoxNum = BuiltIn::Default_GiftBoxNum;
    Default_OfflineTime = BuiltIn::Default_OfflineTime;
    Default_AdReward_Stamina = BuiltIn::Default_AdReward_Stamina;
}

}  // namespace armory
