#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return RangeInclusive(min, maxExclusive - 1);
}

int Random::RangeInclusive(int min, int maxInclusive) {
    if (maxInclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxInclusive)(m_Engine);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Closed interval: scale a 24-bit integer so both ends can come out.
    const std::uint32_t bits = m_Engine() >> 8;
    return min + (max - min) * (static_cast<float>(bits) / static_cast<float>((1u << 24) - 1));
}

Random& Random::Current() { return Engine::Current().GetRandom(); }

}  // namespace engine
