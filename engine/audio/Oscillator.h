#pragma once

#include <cstdint>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// One band-limited oscillator (saw and square smoothed at their jumps, so high notes do not
// alias) or a noise source. Noise with a frequency holds each value for one period: lower
// frequencies sound rougher and darker.
class Oscillator {
public:
    Oscillator(Waveform wave, float pulseWidth, double phase, std::uint32_t seed);

    float Next(double hertz, double sampleRate);

private:
    float Noise();

    Waveform m_Wave;
    float m_PulseWidth;
    double m_Phase;
    std::uint32_t m_State;
    float m_Held = 0.0f;
};

}  // namespace engine
