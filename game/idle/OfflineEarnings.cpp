/*
 * Turns the time since the app was left into gold and pays it. SecondsSinceLeft gives the capped
 * time, Gold the amount, and CalcOffLineGold either hands that amount to the offline window or
 * adds it to the player directly.
 */
#include "game/idle/OfflineEarnings.h"

#include <fmt/format.h>

#include <any>
#include <cmath>
#include <utility>

#include "engine/time/WallClock.h"
#include "game/config/Const.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/idle/Reward_Offline_Windows.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/ui/UIMgr.h"

namespace armory {

int OfflineEarnings::CountedSeconds(const engine::DateTime& leftAt, const engine::DateTime& now) {
    const double seconds = now.SecondsSince(leftAt);
    Logw::Log(fmt::format("离线总时长： {}", seconds));
    int counted = 0;
    // The cap is tested before the cast, since converting a double too large for int is undefined.
    // Infinity therefore gives 7200, NaN gives 0, and 59.9 is cut to 59.
    if (seconds > kMaxSeconds)
        counted = kMaxSeconds;
    else if (std::isfinite(seconds) && seconds > 0.0)
        counted = static_cast<int>(seconds);
    Logw::Log(fmt::format("离线计算收益时长： {}", seconds));
    return counted;
}

int OfflineEarnings::SecondsSinceLeft() {
    const engine::DateTime now = engine::WallClock::Main().Now();
    return CountedSeconds(PrefsStore::GetDateTime(kOffLineTimeKey, now), now);
}

Decimal OfflineEarnings::Gold(const Decimal& earnings, int seconds) {
    // At 10 gold per second, 3600 seconds pay 10 x 3600 / 2 = 18000.
    return earnings * seconds / 2;
}

Reward_Offline_Windows* OfflineEarnings::CalcOffLineGold(const Decimal& earnings, int seconds,
                                                         std::function<void()> afterwards) {
    Logw::Log("离线总收益每秒：" + earnings.ToString());
    const Decimal gold = Gold(earnings, seconds);
    Logw::Log("离线总收益：" + gold.ToString());
    if (seconds >= Const::Default_OfflineTime) {
        UIMgr& manager = UIMgr::Instance();
        UIBase* view =
            manager.LoadUIByName(Reward_Offline_Windows::kViewName, manager.m_UIActive.Get(), false);
        if (auto* window = dynamic_cast<Reward_Offline_Windows*>(view)) {
            // On this path no gold is added here; the window receives the amount, and afterwards
            // waits for its close.
            window->Show(std::any(gold));
            window->m_CloseAction = std::move(afterwards);
            return window;
        }
        // Without its window the absence is still paid, the short way.
    }
    PlayerModel::Instance().AddGold(gold);
    GameManager::Instance().OfflineEarningsSettled();
    if (afterwards) afterwards();
    return nullptr;
}

}  // namespace armory
