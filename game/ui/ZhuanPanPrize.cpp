/*
 * Turns a draw into a ring slot and keeps a won prize as one stored text until it is paid. Win
 * counts the spin and writes the text, HasPending only looks whether it is there, and PayPending
 * deletes it, credits the player and returns the record for the pop-up. A single key holds the
 * prize, so a second Win before PayPending replaces the first.
 */
#include "game/ui/ZhuanPanPrize.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/ExtendTool.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/TaskModel.h"
#include "game/ui/RewardGrant.h"

namespace armory {

namespace {
constexpr int kSecondsPerMinute = 60;
// The reward box of the gift-box queue.
constexpr int kWheelGiftType = 1;
// Where the diamond log says wheel diamonds come from.
constexpr int kWheelDiamondSource = 5;
}  // namespace

// With bounds {30, 30, 100}, r = 29 gives slot 0 and r = 30 gives slot 2, because the strict
// comparison passes over the repeated bound.
int ZhuanPanPrize::PickSlot(const std::vector<int>& gaiLuRanges, int r) {
    for (std::size_t slot = 0; slot < gaiLuRanges.size(); ++slot)
        if (r < gaiLuRanges[slot]) return static_cast<int>(slot);
    return 0;
}

void ZhuanPanPrize::Win(int kind, int num) {
    PlayerModel& player = PlayerModel::Instance();
    player.SetLastZhuanPanVideoTime(engine::WallClock::Main().Now());
    player.SetZhuanPanAdNum(player.ZhuanPanAdNum() + 1);
    TaskModel::Instance().ZhuanPanOnce();
    // "kind,num,gold"; the gold is fixed now, at the rate the player saw.
    const Decimal gold =
        kind == kGold ? GameManager::Instance().glod_second * num * kSecondsPerMinute : Decimal();
    // The third field is written for every kind, since PayPending refuses a text that lacks it.
    PrefsStore::SetString(kKey, std::to_string(kind) + "," + std::to_string(num) + "," + gold.ToString());
}

bool ZhuanPanPrize::HasPending() {
    return !PrefsStore::GetString(kKey).empty();
}

std::optional<AssetChangeArgs> ZhuanPanPrize::PayPending() {
    const std::string text = PrefsStore::GetString(kKey);
    if (text.empty()) return std::nullopt;
    // Deleted before it is parsed or paid, so no prize is paid twice and an unreadable text is
    // reported once and then gone.
    PrefsStore::DeleteKey(kKey);
    std::istringstream in(text);
    int kind = 0, num = 0;
    char comma = 0;
    std::string goldText;
    Decimal amount;
    if (!(in >> kind >> comma >> num >> comma >> goldText) || !Decimal::TryParse(goldText, amount)) {
        engine::Log::Error("the stored wheel prize cannot be read");
        return std::nullopt;
    }
    PlayerModel& player = PlayerModel::Instance();
    AssetChangeArgs record;
    switch (kind) {
        case kGold:
            player.AddGold(amount);
            record.m_AssetTypes = AssetTypes::Gold;
            record.showNum = ExtendTool::GetFormatCoin(amount, 1);
            break;
        case kDiamond:
            record = RewardGrant::Diamonds(num, kWheelDiamondSource);
            break;
        case kGiftBox:
            player.GetGiftBox(kWheelGiftType);
            record.m_AssetTypes = AssetTypes::Box;
            break;
        case kStamina:
            player.AddStamina(num);
            record.m_AssetTypes = AssetTypes::Stamina;
            record.m_ChangeNuml = num;
            break;
        // A kind of -1, which the view stores when the ring has no item for the slot, credits
        // nothing but still returns a default record.
        default:
            break;
    }
    return record;
}

}  // namespace armory
