#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/Decimal.h"
#include "game/core/Singleton.h"
#include "game/model/Safebox.h"

namespace armory {

// One row of the player level table.
struct LevelExpClass {
    // Informational only; nothing reads it.
    int lv = 0;
    // Experience needed to leave the level.
    int upgrade_exp = 0;
    // Diamonds the level-up window grants on reaching the level.
    float bonus = 0.0f;

    float Bonus() const { return bonus; }
};

// The player's economy and progress: gold, diamonds, stamina and its regeneration clock, player
// level, the speed boost, the gift-box queue, per-day counters and the board's tutorial flags.
// Every setter writes its key at once and sends nothing; per-day counters are kept under the day
// the model was created on.
class PlayerModel : public Singleton<PlayerModel> {
public:
    PlayerModel();

    static constexpr const char* K_PLAYER_LV = "K_PLAYER_LV";
    static constexpr const char* K_PLAYER_EXP = "K_PLAYER_EXP";

    // Player level (0..121) -> experience needed and diamonds granted.
    static const std::map<int, LevelExpClass>& TotalLevelTable();

    const Decimal& Gold() const { return m_Gold; }
    void SetGold(const Decimal& value);
    int Diamond() const { return m_Diamond; }
    void SetDiamond(int value);
    // May exceed the regeneration cap.
    int Stamina() const { return m_Stamina; }
    void SetStamina(int value);
    // Reference time of stamina regeneration.
    const engine::DateTime& StartTime() const { return m_LastTime; }
    void SetStartTime(const engine::DateTime& value);
    int iPlayerLv() const { return m_iPlayerLv; }
    void SetiPlayerLv(int value);
    int iPlayerExp() const { return m_iPlayerExp; }
    void SetiPlayerExp(int value);
    const engine::DateTime& LastVideoTime() const { return m_lastVideoTime; }
    void SetLastVideoTime(const engine::DateTime& value);
    const engine::DateTime& LastZhuanPanVideoTime() const { return m_lastZhuanPanVideoTime; }
    void SetLastZhuanPanVideoTime(const engine::DateTime& value);

    // Today's counters.
    int ZhuanPanAdNum() const { return m_ZhuanPanAdNum; }
    void SetZhuanPanAdNum(int value);
    int FreeVideoNum() const { return m_FreeVideoNum; }
    void SetFreeVideoNum(int value);
    int Box_Num() const { return m_Box_Num; }
    void SetBox_Num(int value);
    int ShowTryWeaponNum() const { return m_ShowTryWeaponNum; }
    void SetShowTryWeaponNum(int value);
    int AcceleratedNum() const { return m_AcceleratedNum; }
    void SetAcceleratedNum(int value);
    bool AcceleratedNumReward() const { return m_AcceleratedNumReward; }
    void SetAcceleratedNumReward(bool value);
    int StaminaAdTime() const { return m_StaminaAdTime; }
    void SetStaminaAdTime(int value);
    int HeChengUpNumOneDay() const { return m_HeChengUpNumOneDay; }
    void SetHeChengUpNumOneDay(int value);

    // Merge-upgrade rewards taken in total.
    int HeChengUpNum() const { return m_HeChengUpNum; }
    void SetHeChengUpNum(int value);
    // Seconds of speed boost left.
    int AcceleratedTime() const { return m_AcceleratedTime; }
    void SetAcceleratedTime(int value);
    // The current gold speed multiplier; not stored.
    int AcceleratedRewardNun() const { return m_AcceleratedRewardNun; }
    void SetAcceleratedRewardNun(int value) { m_AcceleratedRewardNun = value; }
    int GiftBoxNum() const { return m_GiftBoxNum; }
    void SetGiftBoxNum(int value);
    // The guns waiting in gift boxes, oldest first.
    const std::vector<int>& GiftBoxWeaponIds() const { return m_GiftBoxWeaponIds; }
    void SetGiftBoxWeaponIds(std::vector<int> value);

    bool FreeBoxLocked() const { return m_FreeBoxLocked; }
    void SetFreeBoxLocked(bool value);
    bool GuideHecheng() const { return m_GuideHecheng; }
    void SetGuideHecheng(bool value);
    bool GuideHechengBtn() const { return m_GuideHechengBtn; }
    void SetGuideHechengBtn(bool value);
    bool GuideGetFreeBox() const { return m_GuideGetFreeBox; }
    void SetGuideGetFreeBox(bool value);
    bool GuideHechengBtn_Second() const { return m_GuideHechengBtn_second; }
    void SetGuideHechengBtn_Second(bool value);
    bool GuideHecheng_Second() const { return m_GuideHecheng_second; }
    void SetGuideHecheng_Second(bool value);

    armory::Safebox& Safebox() { return m_Safebox; }
    const armory::Safebox& Safebox() const { return m_Safebox; }

    // The first merge of this run is still to come; not stored.
    bool FristUpHeCheng() const { return m_FristUpHeCheng; }
    void SetFristUpHeCheng(bool value) { m_FristUpHeCheng = value; }

    void AddGold(const Decimal& num);
    // Spends gold if there is enough; otherwise false and nothing changes.
    bool GetGold(const Decimal& num);
    // Counts towards the diamond task and sends "UI_UpdateDiamond".
    void AddDiamond(int num);
    // Spends diamonds if there are enough (then sends "UI_UpdateDiamond"); otherwise false.
    bool GetDiamond(int num);
    // No cap.
    void AddStamina(int num);
    // Spends stamina if there is enough; the regeneration clock restarts now.
    bool GetStamina(int num);

    // Adds experience; gains at most one level per call (the rest waits for the next call), reports
    // it and sends "ShowNewLevelWindow".
    void AddProgress(int amount);
    // Diamonds of the current level's row; 5 past the table.
    int GetLevelUpRewardGem() const;
    // Experience needed to leave the current level; 1000 past the table.
    int GetLevelUpExpNeed() const;

    // Credits the stamina regenerated while the app was closed, up to the cap.
    void SetRecoverTime();

    // Queues gift-box guns: 3 the supply box, 2 the speed-boost box, 1 a reward box (chosen by the
    // highest unlocked gun); any other type does nothing.
    void GetGiftBox(int giftType);
    // Takes the oldest queued gun; the caller lowers GiftBoxNum. An empty queue gives 0 (logged).
    int GetGiftBoxWeaponID();

    // Seconds already run towards the next stamina point when the model was created; the game
    // manager's countdown resets it.
    int Compensation = 0;
    // Seconds per regenerated stamina point.
    int RecoverTime = 0;

private:
    // Far beyond any level a player reaches, and far from overflowing.
    static constexpr int kMaxPlayerLv = 100000;
    static int MaxPlayerExp();

    std::string DayKey(const char* name) const { return m_CurrentDay + name; }
    void ReadGiftBoxes();
    void StoreGiftBoxes();
    const LevelExpClass& ProgressRow() const;

    armory::Safebox m_Safebox;
    // "yyyy-MM-dd" of the day the model was created.
    std::string m_CurrentDay;
    Decimal m_Gold;
    int m_Diamond = 0;
    int m_Stamina = 0;
    engine::DateTime m_LastTime;
    int m_iPlayerLv = 0;
    int m_iPlayerExp = 0;
    engine::DateTime m_lastVideoTime;
    engine::DateTime m_lastZhuanPanVideoTime;
    int m_ZhuanPanAdNum = 0;
    int m_FreeVideoNum = 0;
    int m_Box_Num = 0;
    int m_ShowTryWeaponNum = 0;
    int m_AcceleratedNum = 0;
    bool m_AcceleratedNumReward = false;
    int m_StaminaAdTime = 0;
    int m_HeChengUpNum = 0;
    int m_HeChengUpNumOneDay = 0;
    int m_AcceleratedTime = 0;
    int m_AcceleratedRewardNun = 1;
    int m_GiftBoxNum = 0;
    std::vector<int> m_GiftBoxWeaponIds;
    bool m_FreeBoxLocked = true;
    bool m_GuideHecheng = false;
    bool m_GuideHechengBtn = false;
    bool m_GuideGetFreeBox = false;
    bool m_GuideHechengBtn_second = false;
    bool m_GuideHecheng_second = false;
    bool m_FristUpHeCheng = true;
};

}  // namespace armory
