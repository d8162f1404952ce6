#pragma once

#include <cstdint>

namespace engine {

// The classic easing curves. Each maps normalised time 0..1 to progress, 0 at the start and 1 at
// the end; Back and Elastic overshoot on the way.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Progress of the ease at normalised time t (not clamped, callers pass 0..1).
float ApplyEase(Ease ease, float t);

}  // namespace engine
