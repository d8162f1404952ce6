/*
 * Keeps the player's currencies, stamina, level, counters, gift boxes and guide flags, in memory
 * and in the preference store. The setters change a field and save it in one step, and the
 * constructor loads the state through most of them, so other code should go through them too. The
 * Get methods that take an amount are payments: they return false and take nothing when the
 * balance is short. Stamina recovery is worked out from the time passed since m_LastTime. Gift
 * boxes form a queue of gun IDs, filled at the back and emptied from the front.
 */
#include "game/model/PlayerModel.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/WallClock.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/core/UtilTools.h"
#include "game/model/PrefsStore.h"
#include "game/model/TaskModel.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {

// Count and gun list are saved under separate keys, so a change to one does not carry over to the
// other.
constexpr const char* kGiftBoxNumKey = "m_GiftBoxNum";
constexpr const char* kGiftBoxIdsKey = "m_GiftBoxWeaponIds";
// What the gift-box list key reads as before the list was ever written.
constexpr std::string_view kNeverWritten = "null";

// Reward and experience reported for a level that has no row in the table.
constexpr int kPastTableRewardGem = 5;
constexpr int kPastTableExpNeed = 1000;

engine::DateTime Now() {
    return engine::WallClock::Main().Now();
}

// The video cooldowns start long expired.
engine::DateTime LongAgo() {
    return engine::DateTime::FromCivil(2020, 4, 20);
}

// Experience to leave each level, in level order, grouped by the diamonds granted on reaching it.
struct LevelBand {
    std::vector<int> upgradeExp;
    float bonus;
};

// Flattens the bands into one row per level, keyed from 0. The first band covers levels 0 to 2, so
// level 3 opens the second with 36 experience and 3 diamonds; the last key is 121.
std::map<int, LevelExpClass> BuildLevelTable() {
    // clang-format off
    const std::vector<LevelBand> bands = {
        {{8, 15, 25}, 2},
        {{36, 50, 75}, 3},
        {{105, 140}, 4},
        {{180, 245, 320}, 5},
        {{450, 600}, 6},
        {{725}, 7},
        {{840, 1000}, 8},
        {{1200}, 9},
        {{1500, 1920, 2080}, 10},
        {{2300}, 11},
        {{2445, 2050}, 12},
        {{2380}, 13},
        {{2420}, 14},
        {{2460}, 15},
        {{2680, 2490, 2520, 2560, 2610, 2670, 2740, 2820, 2900, 3000, 2200, 2520, 2720, 3060, 4600, 3600, 3620}, 20},
        // Level 43 grants 250, as the designers shipped it.
        {{3640}, 250},
        {{3680, 3700, 3740, 4790, 6830, 4850, 4900}, 20},
        {{2950, 2970, 3020, 3180, 3130, 3150, 3200, 2280, 2290, 2350, 2420}, 30},
        {{2490, 2510, 2580, 2650, 2680, 2760, 1840, 1920, 1940}, 35},
        {{1970, 2050, 2080, 2170, 2260, 2360, 2390, 2480, 2580, 2690}, 40},
        {{2720, 2830, 2930, 3000, 3080, 3200, 3300, 3350, 3500, 3600, 3640, 3780, 3900, 4050, 4140, 4280, 4400,
          4460, 4620, 4800, 4820, 4840, 4850, 4860, 4880, 4800, 4800, 4800, 4800, 4900, 5000, 5100, 5200, 5300,
          5400, 5500, 5600, 5700, 5800, 8800, 88800}, 50},
    };
    // clang-format on
    std::map<int, LevelExpClass> table;
    // Runs on across the bands, so a figure added or removed in one shifts every level after it.
    int level = 0;
    for (const LevelBand& band : bands) {
        for (const int exp : band.upgradeExp) {
            // The clamp touches only the number inside the row, not its key: rows 0 and 1 both
            // hold 1, and rows 100 to 121 hold 100.
            table[level] = LevelExpClass{std::clamp(level, 1, 100), exp, band.bonus};
            ++level;
        }
    }
    return table;
}

}  // namespace

const std::map<int, LevelExpClass>& PlayerModel::TotalLevelTable() {
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const std::map<int, LevelExpClass> table = BuildLevelTable();
    return table;
}

PlayerModel::PlayerModel() : m_CurrentDay(UtilTools::ToTimeYYYYMMDD(Now())) {
    // Every value goes back through its setter, so from the first run on the save holds the whole
    // state rather than just what has changed; a malformed value read as its default is not.
    const PrefsStore::RestoreScope restoring;
    const PrefsStore::IntRange amount = PrefsStore::kAmount;
    const PrefsStore::IntRange count = PrefsStore::kNotNegative;
    SetGold(PrefsStore::GetDecimal("m_Gold", Decimal(Const::Default_Gold), Decimal()));
    SetDiamond(PrefsStore::GetInt("m_Diamond", Const::Default_Diamond, amount));
    SetStamina(PrefsStore::GetInt("m_Stamina", Const::Default_Stamina, amount));
    // With no saved time the present is used, so a first run has no recovery to collect.
    SetStartTime(PrefsStore::GetDateTime("m_LastTime", Now()));
    SetiPlayerLv(PrefsStore::GetInt(K_PLAYER_LV, 0, {0, kMaxPlayerLv}));
    SetiPlayerExp(PrefsStore::GetInt(K_PLAYER_EXP, 0, {0, MaxPlayerExp()}));
    SetLastVideoTime(PrefsStore::GetDateTime("ADSlastVideoTime", LongAgo()));
    SetLastZhuanPanVideoTime(PrefsStore::GetDateTime("ADSlastZhuanPanVideoTime", LongAgo()));
    SetZhuanPanAdNum(PrefsStore::GetInt(DayKey("m_ZhuanPanAdNum"), 0, count));
    SetFreeVideoNum(PrefsStore::GetInt(DayKey("m_FreeVideoNum"), 0, count));
    SetBox_Num(PrefsStore::GetInt(DayKey("m_Box_Num"), 0, count));
    SetShowTryWeaponNum(PrefsStore::GetInt(DayKey("m_ShowTryWeaponNum"), 0, count));
    SetAcceleratedNum(PrefsStore::GetInt(DayKey("m_AcceleratedNum"), 0, count));
    SetAcceleratedNumReward(PrefsStore::GetBool(DayKey("m_AcceleratedNumReward"), false));
    SetStaminaAdTime(PrefsStore::GetInt(DayKey("m_StaminaAdTime"), 0, count));
    // Two counters share this base name: the plain key here and the DayKey one on the next line.
    // Their setters differ only by the OneDay ending.
    SetHeChengUpNum(PrefsStore::GetInt("m_HeChengUpNum", 0, count));
    SetHeChengUpNumOneDay(PrefsStore::GetInt(DayKey("m_HeChengUpNum"), 0, count));
    SetAcceleratedTime(PrefsStore::GetInt("m_AcceleratedTime", 0, amount));
    // The gift boxes bypass their setters, because count and list have to be checked against each
    // other before either is saved.
    ReadGiftBoxes();
    SetFreeBoxLocked(PrefsStore::GetBool("m_FreeBoxLocked_PlayerModel", true));
    SetGuideHecheng(PrefsStore::GetBool("m_GuideHecheng_PlayerModel", false));
    SetGuideHechengBtn(PrefsStore::GetBool("m_GuideHechengBtn_PlayerModel", false));
    SetGuideGetFreeBox(PrefsStore::GetBool("m_GuideGetFreeBox_PlayerModel", false));
    SetGuideHechengBtn_Second(PrefsStore::GetBool("m_GuideHechengBtn_second_PlayerModel", false));
    SetGuideHecheng_Second(PrefsStore::GetBool("m_GuideHecheng_second_PlayerModel", false));

    RecoverTime = Const::Default_RecoverTime;
    // Stays 1 unless some accelerated time was left in the save.
    m_AcceleratedRewardNun = m_AcceleratedTime > 0 ? Const::Default_AcceleratedRewardNun : 1;
    // Has to follow the loading of stamina and m_LastTime and the assignment of RecoverTime, as it
    // computes from all three.
    SetRecoverTime();
}

int PlayerModel::MaxPlayerExp() {
    // Nobody holds more experience than the whole table asks for.
    int total = 0;
    // The table has 122 rows of at most 88800 each, so the sum fits an int with ease.
    for (const auto& [level, row] : TotalLevelTable()) total += row.upgrade_exp;
    return total;
}

void PlayerModel::ReadGiftBoxes() {
    // Gun IDs are checked against the table, and the count against the queue: a count beyond its
    // guns cannot be opened, so it reads as the guns there are.
    const int guns = WeaponModel::Instance().WeaponCount();
    // A list that was never written is taken as an empty queue and not parsed as numbers.
    if (PrefsStore::GetString(kGiftBoxIdsKey) == kNeverWritten) {
        m_GiftBoxWeaponIds.clear();
    } else {
        m_GiftBoxWeaponIds = PrefsStore::GetIntList(kGiftBoxIdsKey, {}, {1, guns});
    }
    const int listed = static_cast<int>(m_GiftBoxWeaponIds.size());
    // Without a saved count, every listed gun counts. With six guns listed and a saved count of 4,
    // the resize below drops the last two.
    m_GiftBoxNum = PrefsStore::GetInt(kGiftBoxNumKey, listed, {0, listed});
    // Only the first GiftBoxNum guns are queued.
    m_GiftBoxWeaponIds.resize(static_cast<std::size_t>(m_GiftBoxNum));
    // Writes the reconciled pair back, so the store agrees with memory from here on.
    StoreGiftBoxes();
}

void PlayerModel::StoreGiftBoxes() {
    PrefsStore::SetInt(kGiftBoxNumKey, m_GiftBoxNum);
    PrefsStore::SetIntList(kGiftBoxIdsKey, m_GiftBoxWeaponIds);
}

void PlayerModel::SetGold(const Decimal& value) {
    m_Gold = value;
    PrefsStore::SetDecimal("m_Gold", value);
}

void PlayerModel::SetDiamond(int value) {
    m_Diamond = value;
    PrefsStore::SetInt("m_Diamond", value);
}

void PlayerModel::SetStamina(int value) {
    m_Stamina = value;
    PrefsStore::SetInt("m_Stamina", value);
}

// The start time is m_LastTime under another name: the moment from which stamina recovery is
// counted.
void PlayerModel::SetStartTime(const engine::DateTime& value) {
    m_LastTime = value;
    PrefsStore::SetDateTime("m_LastTime", value);
}

void PlayerModel::SetiPlayerLv(int value) {
    m_iPlayerLv = value;
    PrefsStore::SetInt(K_PLAYER_LV, value);
}

void PlayerModel::SetiPlayerExp(int value) {
    m_iPlayerExp = value;
    PrefsStore::SetInt(K_PLAYER_EXP, value);
}

void PlayerModel::SetLastVideoTime(const engine::DateTime& value) {
    m_lastVideoTime = value;
    PrefsStore::SetDateTime("ADSlastVideoTime", value);
}

void PlayerModel::SetLastZhuanPanVideoTime(const engine::DateTime& value) {
    m_lastZhuanPanVideoTime = value;
    PrefsStore::SetDateTime("ADSlastZhuanPanVideoTime", value);
}

void PlayerModel::SetZhuanPanAdNum(int value) {
    m_ZhuanPanAdNum = value;
    PrefsStore::SetInt(DayKey("m_ZhuanPanAdNum"), value);
}

void PlayerModel::SetFreeVideoNum(int value) {
    m_FreeVideoNum = value;
    PrefsStore::SetInt(DayKey("m_FreeVideoNum"), value);
}

void PlayerModel::SetBox_Num(int value) {
    m_Box_Num = value;
    PrefsStore::SetInt(DayKey("m_Box_Num"), value);
}

void PlayerModel::SetShowTryWeaponNum(int value) {
    m_ShowTryWeaponNum = value;
    PrefsStore::SetInt(DayKey("m_ShowTryWeaponNum"), value);
}

void PlayerModel::SetAcceleratedNum(int value) {
    m_AcceleratedNum = value;
    PrefsStore::SetInt(DayKey("m_AcceleratedNum"), value);
}

void PlayerModel::SetAcceleratedNumReward(bool value) {
    m_AcceleratedNumReward = value;
    PrefsStore::SetBool(DayKey("m_AcceleratedNumReward"), value);
}

void PlayerModel::SetStaminaAdTime(int value) {
    m_StaminaAdTime = value;
    PrefsStore::SetInt(DayKey("m_StaminaAdTime"), value);
}

void PlayerModel::SetHeChengUpNumOneDay(int value) {
    m_HeChengUpNumOneDay = value;
    PrefsStore::SetInt(DayKey("m_HeChengUpNum"), value);
}

void PlayerModel::SetHeChengUpNum(int value) {
    m_HeChengUpNum = value;
    PrefsStore::SetInt("m_HeChengUpNum", value);
}

void PlayerModel::SetAcceleratedTime(int value) {
    m_AcceleratedTime = value;
    PrefsStore::SetInt("m_AcceleratedTime", value);
}

// Changes the count alone; whoever alters the queue has to keep it in step with the list.
void PlayerModel::SetGiftBoxNum(int value) {
    m_GiftBoxNum = value;
    PrefsStore::SetInt(kGiftBoxNumKey, value);
}

void PlayerModel::SetGiftBoxWeaponIds(std::vector<int> value) {
    m_GiftBoxWeaponIds = std::move(value);
    // Saves from the member, since value has been moved from by now.
    PrefsStore::SetIntList(kGiftBoxIdsKey, m_GiftBoxWeaponIds);
}

void PlayerModel::SetFreeBoxLocked(bool value) {
    m_FreeBoxLocked = value;
    PrefsStore::SetBool("m_FreeBoxLocked_PlayerModel", value);
}

void PlayerModel::SetGuideHecheng(bool value) {
    m_GuideHecheng = value;
    PrefsStore::SetBool("m_GuideHecheng_PlayerModel", value);
}

void PlayerModel::SetGuideHechengBtn(bool value) {
    m_GuideHechengBtn = value;
    PrefsStore::SetBool("m_GuideHechengBtn_PlayerModel", value);
}

void PlayerModel::SetGuideGetFreeBox(bool value) {
    m_GuideGetFreeBox = value;
    PrefsStore::SetBool("m_GuideGetFreeBox_PlayerModel", value);
}

void PlayerModel::SetGuideHechengBtn_Second(bool value) {
    m_GuideHechengBtn_second = value;
    PrefsStore::SetBool("m_GuideHechengBtn_second_PlayerModel", value);
}

void PlayerModel::SetGuideHecheng_Second(bool value) {
    m_GuideHecheng_second = value;
    PrefsStore::SetBool("m_GuideHecheng_second_PlayerModel", value);
}

void PlayerModel::AddGold(const Decimal& num) {
    // Gold sends no update event, unlike diamonds, so a display has to be refreshed by other
    // means.
    SetGold(m_Gold + num);
}

bool PlayerModel::GetGold(const Decimal& num) {
    // Having exactly the price is enough.
    if (m_Gold < num) return false;
    SetGold(m_Gold - num);
    return true;
}

void PlayerModel::AddDiamond(int num) {
    SetDiamond(m_Diamond + num);
    // Only diamonds gained are reported to the tasks; GetDiamond does not report spending.
    TaskModel::Instance().AddDiamond(num);
    // Sent after the balance is stored, so listeners that read it get the new amount.
    Dispatcher::Instance().Notify(EventName::UI_UpdateDiamond);
}

bool PlayerModel::GetDiamond(int num) {
    if (m_Diamond < num) return false;
    SetDiamond(m_Diamond - num);
    Dispatcher::Instance().Notify(EventName::UI_UpdateDiamond);
    return true;
}

void PlayerModel::AddStamina(int num) {
    SetStamina(m_Stamina + num);
}

bool PlayerModel::GetStamina(int num) {
    if (m_Stamina < num) return false;
    // Restarts the recovery clock at the moment of spending. SetRecoverTime leaves m_LastTime
    // alone while stamina is at the cap, so without this the whole time spent at the cap would
    // count as recovery after the first spend.
    SetStartTime(Now());
    SetStamina(m_Stamina - num);
    return true;
}

const LevelExpClass& PlayerModel::ProgressRow() const {
    const std::map<int, LevelExpClass>& table = TotalLevelTable();
    const int last = static_cast<int>(table.size()) - 1;
    // The clamp keeps at() from throwing; a level beyond the table uses the last row.
    return table.at(std::clamp(m_iPlayerLv, 0, last));
}

// Adds experience and raises the level by one at most per call, carrying the surplus over. At
// level 0 with 5 experience, adding 30 makes 35; the 8 for level 0 come off and level 1 starts
// with 27. That is already above its 15, but the next level waits for the next call.
void PlayerModel::AddProgress(int amount) {
    // Summed in 64 bits, so a large amount is capped at the table's total instead of overflowing
    // an int.
    SetiPlayerExp(
        static_cast<int>(std::min<std::int64_t>(std::int64_t{m_iPlayerExp} + amount, MaxPlayerExp())));
    // Taken before the level rises. The reference points into the static table, so it still names
    // the row of the level being left when its cost is subtracted below.
    const LevelExpClass& row = ProgressRow();
    if (m_iPlayerExp < row.upgrade_exp) return;
    SetiPlayerLv(m_iPlayerLv + 1);
    SetiPlayerExp(m_iPlayerExp - row.upgrade_exp);
    SDKMgr::LogLevelUp(m_iPlayerLv);
    LevelArgs args;
    args.levelid = m_iPlayerLv;
    args.startTime = UtilTools::GetTimestamp();
    args.endTime = 0;
    args.uesTime = 0;
    args.levelType = 1;
    // The level is already raised here, so a listener that calls GetLevelUpRewardGem gets the
    // reward of the new level. The arguments live on the stack and are valid only during the call.
    Dispatcher::Instance().Notify("ShowNewLevelWindow", &args);
}

int PlayerModel::GetLevelUpRewardGem() const {
    const auto& table = TotalLevelTable();
    // Looks up the level the player has now, so after a level-up this is the reward for the level
    // just reached.
    const auto row = table.find(m_iPlayerLv);
    return row == table.end() ? kPastTableRewardGem : static_cast<int>(row->second.Bonus());
}

int PlayerModel::GetLevelUpExpNeed() const {
    const auto& table = TotalLevelTable();
    const auto row = table.find(m_iPlayerLv);
    return row == table.end() ? kPastTableExpNeed : row->second.upgrade_exp;
}

// Turns the time since m_LastTime into stamina, up to the cap. If a point takes 300 seconds and
// 700 have passed, the gain is 2 and 100 seconds are left over.
void PlayerModel::SetRecoverTime() {
    const engine::DateTime now = Now();
    // A clock turned back gains nothing rather than taking stamina away.
    const auto elapsed = std::max<std::int64_t>(static_cast<std::int64_t>(now.SecondsSince(m_LastTime)), 0);
    // A recovery time of 0 or less gives no stamina and avoids a division by zero.
    const std::int64_t gain = RecoverTime > 0 ? elapsed / RecoverTime : 0;
    const std::int64_t rest = RecoverTime > 0 ? elapsed % RecoverTime : elapsed;
    const int cap = Const::Default_RevertStamina;
    engine::Log::Info("SetRecoverTime stamina {} lastTime {} gain {} rest {}", m_Stamina,
                      m_LastTime.ToString(), gain, rest);
    // At or above the cap nothing changes, m_LastTime and Compensation included, so stamina above
    // the cap is not cut down.
    if (m_Stamina >= cap) return;
    // Compared in 64 bits, so after a very long absence the sum cannot wrap; once it is below the
    // cap, the cast of gain is sure to fit.
    if (m_Stamina + gain < cap) {
        SetStamina(m_Stamina + static_cast<int>(gain));
        SetStartTime(now);
        // m_LastTime has just moved to now, which would lose the seconds short of a full point;
        // they are kept here.
        Compensation = rest > 0 ? static_cast<int>(rest) : 0;
    } else {
        SetStamina(cap);
        Compensation = 0;
        SetStartTime(now);
    }
    engine::Log::Info("SetRecoverTime stamina now {} compensation {}", m_Stamina, Compensation);
}

// Appends a box of guns to the queue: three for type 2, six for types 1 and 3. Types 1 and 2
// follow the highest unlocked gun, while type 3 is the same for everyone.
void PlayerModel::GetGiftBox(int giftType) {
    const int a = WeaponModel::Instance().GetUnlockedMaxWeapon();
    const auto atLeastOne = [](int id) { return std::max(id, 1); };
    std::vector<int> added;
    switch (giftType) {
        case 3:
            added = {1, 1, 1, 2, 2, 2};
            break;
        case 2:
            // Three copies of one gun; with the highest unlocked gun at 3, the floor turns -1 into
            // 1.
            added.assign(3, atLeastOne(a - 4));
            break;
        case 1:
            if (a == 5 || a == 6) {
                added = {1, 1, 1, 2, 2, 2};
            } else if (a >= 7 && a <= 19) {
                engine::Random& random = engine::Random::Current();
                const auto draw = [&random, a] { return random.Range(0, 10) < 5 ? a - 6 : a - 5; };
                // At 7 the last term would be 0, which is no gun, so 1 stands in. The lowest draw,
                // a - 6, is still 1 there. At 12 the box holds 7, 7, 7, 5 and two draws of 6 or 7.
                added = {a - 5, a - 5, a - 5, a < 9 ? 1 : a - 7};
                added.push_back(draw());
                added.push_back(draw());
            } else if (a >= 20 && a <= 29) {
                added = {a - 5, a - 5, a - 6, a - 7, a - 7, a - 7};
            } else if (a >= 30 && a <= 37) {
                added = {a - 5, a - 6, a - 6, a - 7, a - 8, a - 8};
            } else {
                // Serves both ends, below 5 and above 37, hence the floor: at 4 all six are gun 1,
                // at 40 they are 35, 34, 33 and three times 32.
                added = {atLeastOne(a - 5), atLeastOne(a - 6), atLeastOne(a - 7)};
                added.insert(added.end(), 3, atLeastOne(a - 8));
            }
            break;
        default:
            // An unknown type leaves before anything is stored.
            return;
    }
    std::vector<int> ids = m_GiftBoxWeaponIds;
    ids.insert(ids.end(), added.begin(), added.end());
    SetGiftBoxWeaponIds(std::move(ids));
    // The count follows the list itself: a count above the list would ask for guns that are not there.
    SetGiftBoxNum(m_GiftBoxNum + static_cast<int>(added.size()));
}

// Takes the oldest gun off the queue and saves the shorter list. m_GiftBoxNum is not changed here,
// so the caller has to adjust it.
int PlayerModel::GetGiftBoxWeaponID() {
    if (m_GiftBoxWeaponIds.empty()) {
        engine::Log::Error("GetGiftBoxWeaponID on an empty {}", kGiftBoxIdsKey);
        // Gun IDs start at 1, so 0 tells the caller that there was none.
        return 0;
    }
    std::vector<int> ids = m_GiftBoxWeaponIds;
    const int first = ids.front();
    ids.erase(ids.begin());
    SetGiftBoxWeaponIds(std::move(ids));
    return first;
}

}  // namespace armory
