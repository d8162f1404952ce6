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
    // Compared as a double first: a stored time decades away has no int of seconds.
    if (elapsed >= kSeconds) return 0;
    return kSeconds - static_cast<int>(std::floor(elapsed));
}

}  // namespace armory
