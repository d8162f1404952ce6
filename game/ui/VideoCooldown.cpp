#include "game/ui/VideoCooldown.h"

#include <cmath>

#include "engine/time/WallClock.h"

namespace armory {

int VideoCooldown::SecondsLeft(const engine::DateTime& last,
                               const std::function<void(const engine::DateTime&)>& resetLast) {
    const engine::DateTime now = engine::WallClock::Main().Now();
    double elapsed = now.SecondsSince(last);
    if (elapsed < 0.0) {
        if (resetLast) resetLast(now);
        elapsed = 0.0;
    }
    const int left = kSeconds - static_cast<int>(std::floor(elapsed));
    return left > 0 ? left : 0;
}

}  // namespace armory
