#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The polynomial correction of a jump at phase 0 (t and dt in periods).
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, float pulseWidth, double phase, std::uint32_t seed)
    : m_Wave(wave), m_PulseWidth(pulseWidth), m_Phase(phase), m_State(seed == 0 ? 0x9E3779B9u : seed) {
    m_Held = Noise();
}

float Oscillator::Noise() {
    // xorshift32: fast, and the same recipe always renders the same sound.
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(double hertz, double sampleRate) {
    const double dt = std::min(hertz / sampleRate, 0.5);
    const double p = m_Phase;
    m_Phase += dt;
    const bool wrapped = m_Phase >= 1.0;
    if (wrapped) m_Phase -= std::floor(m_Phase);

    switch (m_Wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Waveform::Saw:
            return static_cast<float>(2.0 * p - 1.0 - Blep(p, dt));
        case Waveform::Square: {
            const double w = m_PulseWidth;
            double v = p < w ? 1.0 : -1.0;
            v += Blep(p, dt);
            v -= Blep(std::fmod(p + 1.0 - w, 1.0), dt);
            return static_cast<float>(v);
        }
        case Waveform::Triangle: {
            // Shifted a quarter period so it starts at zero, like the sine.
            const double q = std::fmod(p + 0.75, 1.0);
            return static_cast<float>(4.0 * std::abs(q - 0.5) - 1.0);
        }
        case Waveform::Noise:
            if (hertz <= 0.0 || wrapped) m_Held = Noise();
            return m_Held;
    }
    return 0.0f;
}

}  // namespace engine
