/*
 * Bends each sample by itself, with no memory between samples, and turns NaN into silence.
 */
#include "engine/audio/Limiter.h"

#include <cmath>

namespace engine {

float Limiter::Apply(float x) {
    const float magnitude = std::abs(x);
    if (magnitude <= kKnee) return x;
    if (!std::isfinite(magnitude)) return std::isnan(x) ? 0.0f : std::copysign(1.0f, x);
    // An input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr float kRoom = 1.0f - kKnee;
    // Slope 1 at the knee, approaching 1.0 at infinity.
    const float bent = kKnee + kRoom * std::tanh((magnitude - kKnee) / kRoom);
    return std::copysign(bent, x);
}

void Limiter::Apply(std::span<float> samples) {
    for (float& s : samples) s = Apply(s);
}

}  // namespace engine
