#pragma once

#include <span>

namespace engine {

// The last stage of the mix: untouched below the knee, then bent smoothly towards full scale,
// so loud moments of many voices saturate softly instead of wrapping or clicking. The output
// never leaves -1..1.
class Limiter {
public:
    static float Apply(float x);
    static void Apply(std::span<float> samples);

    static constexpr float kKnee = 0.8f;
};

}  // namespace engine
