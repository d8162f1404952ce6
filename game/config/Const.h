#pragma once

#include <string_view>

namespace armory {

// The game's defaults. The fields start with the built-in values; the boot scene replaces most of
// them from "DefaultConfig.txt" before any model reads them. Main thread only.
class Const {
public:
    Const() = delete;

    // Reads record "1" of "DefaultConfig.txt" into the fields; Default_RevertStamina keeps its
    // built-in value. A broken table stops start-up. Leaves isInit to the caller.
    static void LoadDefaults();
    // Back to the built-in values, isInit included, as at the start of a fresh process.
    static void ResetToBuiltIns();

    struct BuiltIn {
        static constexpr int Default_Gold = 1000;
        static constexpr int Default_Diamond = 0;
        static constexpr int Default_Stamina = 100;
        static constexpr int Default_RevertStamina = 10;
        static constexpr int Default_RecoverTime = 10;
        static constexpr int Default_OnceGameStamina = 5;
        static constexpr int Default_Sensitivity = 15;
        static constexpr int Default_AcceleratedTime = 150;
        static constexpr int Default_AcceleratedRewardNun = 3;
        static constexpr int Default_GiftBoxNum = 6;
        static constexpr int Default_OfflineTime = 300;
        static constexpr int Default_AdReward_Stamina = 1;
    };

    static inline bool isInit = false;
    static inline int Default_Gold = BuiltIn::Default_Gold;
    static inline int Default_Diamond = BuiltIn::Default_Diamond;
    static inline int Default_Stamina = BuiltIn::Default_Stamina;
    // Not taken from the table: stamina regenerates up to this level whatever the designers wrote.
    static inline int Default_RevertStamina = BuiltIn::Default_RevertStamina;
    static inline int Default_RecoverTime = BuiltIn::Default_RecoverTime;
    static inline int Default_OnceGameStamina = BuiltIn::Default_OnceGameStamina;
    static inline int Default_Sensitivity = BuiltIn::Default_Sensitivity;
    static inline int Default_AcceleratedTime = BuiltIn::Default_AcceleratedTime;
    static inline int Default_AcceleratedRewardNun = BuiltIn::Default_AcceleratedRewardNun;
    static inline int Default_GiftBoxNum = BuiltIn::Default_GiftBoxNum;
    static inline int Default_OfflineTime = BuiltIn::Default_OfflineTime;
    static inline int Default_AdReward_Stamina = BuiltIn::Default_AdReward_Stamina;

    // Ad placement names as the ad networks' dashboards know them. The trailing blank of
    // show_reward_guntrail is part of the registered name.
    static constexpr std::string_view interstitial_gameover = "interstitial_gameover";
    static constexpr std::string_view interstitial_homepage = "interstitial_homepage";
    static constexpr std::string_view show_reward_offlineearning = "show_reward_offlineearning";
    static constexpr std::string_view show_reward_supplypackage = "show_reward_supplypackage";
    static constexpr std::string_view show_reward_luckybox = "show_reward_luckybox";
    static constexpr std::string_view show_reward_earning3X = "show_reward_earning3X";
    static constexpr std::string_view show_reward_victory = "show_reward_victory";
    static constexpr std::string_view show_reward_energy = "show_reward_energy";
    static constexpr std::string_view show_reward_guntrail = "show_reward_guntrail ";
    static constexpr std::string_view reward_offlineearning = "reward_offlineearning";
    static constexpr std::string_view reward_supplypackage = "reward_supplypackage";
    static constexpr std::string_view reward_luckybox = "reward_luckybox";
    static constexpr std::string_view reward_earning3X = "reward_earning3X";
    static constexpr std::string_view reward_victory = "reward_victory";
    static constexpr std::string_view reward_energy = "reward_energy";
    static constexpr std::string_view reward_guntrial = "reward_guntrial";
    static constexpr std::string_view reward_diamandshop = "reward_diamandshop";
    static constexpr std::string_view reward_turntable = "reward_turntable";
    static constexpr std::string_view reward_failearning3X = "reward_failearning3X";
    static constexpr std::string_view reward_failsupplybox = "reward_failsupplybox";
    static constexpr std::string_view reward_newlevelgun = "reward_newlevelgun";
};

}  // namespace armory
