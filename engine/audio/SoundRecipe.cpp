/*
 * Works out a note's envelope level, pitch offset and filter cutoff at a given time from the
 * settings alone, keeping nothing between calls.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Level of the attack and decay while the note is held.
float HeldLevel(const Envelope& e, double t) {
    if (t < e.attack) return static_cast<float>(t / e.attack);
    const double sinceAttack = t - e.attack;
    if (sinceAttack >= e.decay) return e.sustain;
    // Falls fast first, like a struck or plucked thing.
    const double left = 1.0 - sinceAttack / e.decay;
    return e.sustain + (1.0f - e.sustain) * static_cast<float>(left * left * left);
}

}  // namespace

float Envelope::Level(double t, double gate) const {
    if (t < 0.0) return 0.0f;
    if (t < gate) return HeldLevel(*this, t);
    const double sinceGate = t - gate;
    if (sinceGate >= release) return 0.0f;
    const double left = 1.0 - sinceGate / release;
    // The release starts from the level reached at the gate, so a note let go early does not jump:
    // attack 0.1 with gate 0.05 fades from 0.5.
    return HeldLevel(*this, gate) * static_cast<float>(left * left);
}

float PitchSweep::At(double t) const {
    if (time <= 0.0f || t >= time) return semitones;
    const double u = t / time;
    return semitones * static_cast<float>(1.0 - std::pow(1.0 - u, static_cast<double>(curve)));
}

float FilterSettings::CutoffAt(double t) const {
    if (!Sweeps()) return cutoff;
    const double u = std::min(t / sweepTime, 1.0);
    // Equal times give equal ratios, as the ear hears pitch: 1000 to 4000 passes 2000 halfway.
    return cutoff * static_cast<float>(std::pow(static_cast<double>(cutoffEnd) / cutoff, u));
}

}  // namespace engine
