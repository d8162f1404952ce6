#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seedable uniform random numbers; the engine's instance is seeded from the command line so
// headless runs repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 12345u) : m_Engine(seed) {}
    void Seed(std::uint32_t seed) { m_Engine.seed(seed); }

    // min <= n < maxExclusive; returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // min <= n <= maxInclusive.
    int RangeInclusive(int min, int maxInclusive);
    // min <= x <= max.
    float Range(float min, float max);
    // 0 <= x <= 1.
    float Value() { return Range(0.0f, 1.0f); }

    static Random& Current();

private:
    std::mt19937 m_Engine;
};

}  // namespace engine
