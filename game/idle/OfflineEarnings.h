#pragma once

#include <functional>

#include "engine/time/DateTime.h"
#include "game/core/Decimal.h"

namespace armory {

class Reward_Offline_Windows;

// What the board pays for the time the app was closed: half the board's plain rate (the boost
// does not count), for at most two hours. A long absence is paid through the offline window,
// which can triple it; a short one is paid at once.
class OfflineEarnings {
public:
    OfflineEarnings() = delete;

    // Where the game manager notes the moment the app was left.
    static constexpr const char* kOffLineTimeKey = "OFF_LINE_TIME";
    static constexpr int kMaxSeconds = 7200;

    // Whole seconds from leftAt to now, at most kMaxSeconds; a clock set back gives 0. Both the
    // raw and the counted time go to the log.
    static int CountedSeconds(const engine::DateTime& leftAt, const engine::DateTime& now);
    // CountedSeconds from the stored "OFF_LINE_TIME" (none stored: now) to the wall clock.
    static int SecondsSinceLeft();

    // earnings x seconds / 2.
    static Decimal Gold(const Decimal& earnings, int seconds);

    // Pays seconds of absence at the rate earnings (gold per second). Below
    // Const::Default_OfflineTime the gold is added and afterwards runs at once; otherwise
    // "Window_Offline" opens with the amount and afterwards becomes its close action. Returns the
    // window when one opened.
    static Reward_Offline_Windows* CalcOffLineGold(const Decimal& earnings, int seconds,
                                                   std::function<void()> afterwards);
};

}  // namespace armory
