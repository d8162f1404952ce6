/*
 * Turns a parameter value into one weight per clip, written to a span the caller owns, in the
 * order of the thresholds or points. Along finds the two thresholds around x in one pass and
 * shares linearly between them. Across scores each point against the others; those raw scores need
 * not add up to 1, so they end in Normalise. Nothing is kept between calls.
 */
#include "engine/anim/BlendWeights.h"

#include <algorithm>

namespace engine {

namespace {

void Normalise(std::span<float> weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    if (total <= 0.0f) {
        std::fill(weights.begin(), weights.end(), 0.0f);
        // With no weight to share out, the first clip takes it all, which also avoids dividing by
        // zero.
        if (!weights.empty()) weights[0] = 1.0f;
        return;
    }
    for (float& w : weights) w /= total;
}

}  // namespace

void BlendWeights::Along(std::span<const float> thresholds, float x, std::span<float> weights) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    if (thresholds.empty()) return;
    // The nearest threshold at or below x, and the nearest above it.
    int below = -1, above = -1;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const int index = static_cast<int>(i);
        if (thresholds[i] <= x && (below < 0 || thresholds[i] > thresholds[static_cast<std::size_t>(below)]))
            below = index;
        if (thresholds[i] > x && (above < 0 || thresholds[i] < thresholds[static_cast<std::size_t>(above)]))
            above = index;
    }
    // An x equal to the highest threshold ends here too, since nothing lies above it.
    if (below < 0 || above < 0) {
        weights[static_cast<std::size_t>(below < 0 ? above : below)] = 1.0f;
        return;
    }
    const float low = thresholds[static_cast<std::size_t>(below)];
    const float high = thresholds[static_cast<std::size_t>(above)];
    // high is strictly above low, so the divisor is not zero: thresholds 2 and 4 with x 2.5 give
    // 0.75 and 0.25.
    const float t = (x - low) / (high - low);
    weights[static_cast<std::size_t>(below)] = 1.0f - t;
    weights[static_cast<std::size_t>(above)] = t;
}

void BlendWeights::Across(std::span<const Vector2> points, const Vector2& at, std::span<float> weights) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        float weight = 1.0f;
        for (std::size_t j = 0; j < points.size() && weight > 0.0f; ++j) {
            if (i == j) continue;
            const Vector2 band = points[j] - points[i];
            const float length2 = glm::dot(band, band);
            // Two clips at the same point have no band between them; both keep their score and
            // share equally.
            if (length2 <= 0.0f) continue;
            weight =
                std::min(weight, std::clamp(1.0f - glm::dot(at - points[i], band) / length2, 0.0f, 1.0f));
        }
        weights[i] = weight;
    }
    Normalise(weights.first(points.size()));
}

}  // namespace engine
