#pragma once

#include "engine/audio/SoundRecipe.h"

namespace engine {

// A second-order filter (the usual cookbook low-, high- and band-pass). Changing the cutoff
// keeps the filter's state, so sweeps run smoothly.
class Biquad {
public:
    void Set(FilterType type, double cutoff, double q, double sampleRate);
    float Process(float x);

private:
    double m_B0 = 1.0, m_B1 = 0.0, m_B2 = 0.0, m_A1 = 0.0, m_A2 = 0.0;
    double m_Z1 = 0.0, m_Z2 = 0.0;
};

}  // namespace engine
