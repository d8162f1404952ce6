/*
 * Computes filter coefficients from cutoff, q and sample rate in Set, then runs samples one by one
 * through Process, which carries two state values from call to call.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Biquad::Set(FilterType type, double cutoff, double q, double sampleRate) {
    // The top stays below half the sample rate: 21600 Hz at 48000.
    const double hertz = std::clamp(cutoff, 10.0, sampleRate * 0.45);
    const double w = 2.0 * std::numbers::pi * hertz / sampleRate;
    const double cosW = std::cos(w);
    // q must not be zero.
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 1.0, b1 = 0.0, b2 = 0.0;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1.0 - cosW) / 2.0;
            b1 = 1.0 - cosW;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1.0 + cosW) / 2.0;
            b1 = -(1.0 + cosW);
            b2 = b0;
            break;
        case FilterType::BandPass:  // peak gain 1 at the cutoff
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        // Passes the input through; what is left in the state drains within two samples.
        case FilterType::None:
            m_B0 = 1.0;
            m_B1 = m_B2 = m_A1 = m_A2 = 0.0;
            return;
    }
    // Dividing by a0 once here spares Process the division on each sample.
    m_B0 = b0 / a0;
    m_B1 = b1 / a0;
    m_B2 = b2 / a0;
    m_A1 = -2.0 * cosW / a0;
    m_A2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    // Transposed direct form II: two state values, stable under cutoff changes.
    const double in = x;
    const double out = m_B0 * in + m_Z1;
    m_Z1 = m_B1 * in - m_A1 * out + m_Z2;
    m_Z2 = m_B2 * in - m_A2 * out;
    return static_cast<float>(out);
}

}  // namespace engine
