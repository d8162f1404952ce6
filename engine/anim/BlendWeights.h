#pragma once

#include <span>

#include "engine/math/MathTypes.h"

namespace engine {

// How much each clip of a blend counts at a parameter value; the weights add up to 1.
class BlendWeights {
public:
    // Clips at thresholds along one parameter: the two around x share by distance, and x
    // beyond the ends takes the end clip. Thresholds need not be sorted.
    static void Along(std::span<const float> thresholds, float x, std::span<float> weights);
    // Clips at points of a plane of two parameters, by gradient bands: a clip's weight falls
    // from 1 at its point to 0 at each other point, and the smallest of those counts.
    static void Across(std::span<const Vector2> points, const Vector2& at, std::span<float> weights);
};

}  // namespace engine
