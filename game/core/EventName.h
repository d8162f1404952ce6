#pragma once

namespace armory {

// Names of the broadcasts that are sent or observed through these constants. Other broadcasts are
// written as literals where they are sent and observed; the strings are what matters.
class EventName {
public:
    EventName() = delete;

    static constexpr const char* InitComplete = "InitComplete";
    static constexpr const char* UI_ShowOrHideWait = "UI_ShowOrHideWait";
    static constexpr const char* UI_NotNet = "UI_NotNet";
    static constexpr const char* UI_NetError = "UI_NetError";
    static constexpr const char* UI_RecoverStamina = "UI_RecoverStamina";
    static constexpr const char* UI_UpdateDiamond = "UI_UpdateDiamond";
    static constexpr const char* UI_UpdateStamina = "UI_UpdateStamina";
    static constexpr const char* UI_ShopBuyWeapon = "UI_ShopBuyWeapon";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* VideoLog = "VideoLog";
    static constexpr const char* DiamondLog = "DiamondLog";
    static constexpr const char* BuyLog = "BuyLog";
    static constexpr const char* ShopLog = "ShopLog";
    static constexpr const char* SafeBoxLog = "SafeBoxLog";
    static constexpr const char* ShowInterstital = "ShowInterstital";
    static constexpr const char* PlayLevel = "PlayLevel";
    static constexpr const char* GunLevel = "GunLevel";
    static constexpr const char* Report = "Report";
    static constexpr const char* StartTime = "StartTime";
    static constexpr const char* ReportNotNetNum = "ReportNotNetNum";
    static constexpr const char* GetProp = "GetProp";
    static constexpr const char* UseProp = "UseProp";
    static constexpr const char* AppUpdate = "AppUpdate";
};

}  // namespace armory
