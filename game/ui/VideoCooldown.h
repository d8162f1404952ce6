#pragma once

#include <functional>

#include "engine/time/DateTime.h"

namespace armory {

// The wait between two rewarded videos of the same offer (the wheel, the store's free diamonds).
// One rounding rule for every such wait: a second that has begun counts as a whole one, so the
// countdown reads 00:00 exactly when the offer comes back.
class VideoCooldown {
public:
    static constexpr int kSeconds = 300;

    // Whole seconds left until the next video, 0 once it may be watched. A last time after now
    // means the clock was set back: it is moved to now through resetLast, so the wait never grows
    // beyond kSeconds.
    static int SecondsLeft(const engine::DateTime& last,
                           const std::function<void(const engine::DateTime&)>& resetLast);
};

}  // namespace armory
