#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is a level. The level holds while the note is
// held (its gate) and falls to silence over the release after it.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;

    // Level at t seconds after the note started.
    float Level(double t, double gate) const;
};

// A glide of the pitch by semitones over time seconds; curve > 1 moves fast first.
struct PitchSweep {
    float semitones = 0.0f;
    float time = 0.0f;
    float curve = 1.0f;

    bool Active() const { return semitones != 0.0f; }
    float At(double t) const;
};

// A sine wobble: rate in Hz, depth in semitones (vibrato) or as a fraction of the level (tremolo).
struct Wobble {
    float rate = 0.0f;
    float depth = 0.0f;

    bool Active() const { return rate > 0.0f && depth > 0.0f; }
};

enum class FilterType { None, LowPass, HighPass, BandPass };

// A resonant filter whose cutoff may glide exponentially to cutoffEnd over sweepTime seconds.
struct FilterSettings {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;
    float cutoffEnd = 1000.0f;
    float sweepTime = 0.0f;
    float q = 0.707f;

    bool Sweeps() const { return sweepTime > 0.0f && cutoffEnd != cutoff; }
    float CutoffAt(double t) const;
};

// Fewer bits and a lower sample rate for rough, crunchy sounds; 0 leaves the signal as it is.
struct BitCrush {
    int bits = 0;
    float rate = 0.0f;
};

// One oscillator and what shapes it. A layer with a fixed frequency ignores the notes' pitch.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    std::optional<float> frequency;
    float transpose = 0.0f;  // semitones
    float pulseWidth = 0.5f;
    int unison = 1;
    float detuneCents = 0.0f;  // spread of the unison oscillators
    Envelope envelope;
    PitchSweep sweep;
    Wobble vibrato;
    Wobble tremolo;
    FilterSettings filter;
    float drive = 0.0f;
    BitCrush crush;
    float gain = 1.0f;
};

// One note played by every layer of its track; frequency 0 for a hit without pitch.
struct SoundNote {
    double start = 0.0;
    double gate = 0.0;
    float frequency = 0.0f;
    float velocity = 1.0f;
};

struct SoundTrack {
    std::vector<SoundLayer> layers;
    std::vector<SoundNote> notes;
    float gain = 1.0f;
};

// A sound ready to render. A loop's notes that ring past its end continue at its start, so the
// rendered loop joins without a click.
struct SoundRecipe {
    std::vector<SoundTrack> tracks;
    double length = 0.0;
    bool loop = false;
    float gain = 1.0f;
};

}  // namespace engine
