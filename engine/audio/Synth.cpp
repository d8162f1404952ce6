/*
 * Renders a recipe by adding every layer of every note into one shared buffer. Render sizes the
 * buffer and calls RenderNote for each pair of note and layer in a track; each call builds its own
 * oscillators, filter and crusher, so no state carries over between notes. A sample passes through
 * the oscillators, envelope, tremolo, drive, crusher and filter in that order. The sum is not
 * clamped here, so overlapping notes can exceed -1..1.
 */
#include "engine/audio/Synth.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/Biquad.h"
#include "engine/audio/Oscillator.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Swept filters take a new cutoff this often; finer steps are not audible.
constexpr std::size_t kSweepStride = 16;

// Depends on the indices alone, so the same recipe gets the same seeds on every render.
std::uint32_t Seed(std::size_t track, std::size_t note, std::size_t layer) {
    return static_cast<std::uint32_t>(track * 73856093u ^ note * 19349663u ^ layer * 83492791u) + 1u;
}

// Holds samples at a lower rate and rounds them to fewer levels.
class Crusher {
public:
    // m_Step is how much of a held sample passes per output sample: a rate of 11025 at 44100 gives
    // 0.25, so a new value is taken about every fourth sample. 8 bits give 128 levels on each side
    // of zero; m_Levels 0 means no rounding.
    Crusher(const BitCrush& crush, double sampleRate)
        : m_Step(crush.rate > 0.0f ? crush.rate / sampleRate : 1.0),
          m_Levels(crush.bits > 0 ? std::exp2(crush.bits - 1) : 0.0) {}

    bool Active() const { return m_Step < 1.0 || m_Levels > 0.0; }
    float Process(float x) {
        m_Phase += m_Step;
        if (m_Phase >= 1.0) {
            m_Phase -= 1.0;
            m_Held = m_Levels > 0.0 ? static_cast<float>(std::round(x * m_Levels) / m_Levels) : x;
        }
        return m_Held;
    }

private:
    double m_Step;
    double m_Levels;
    // Starts full so that the first call takes its input at once instead of returning the initial
    // silence.
    double m_Phase = 1.0;
    float m_Held = 0.0f;
};

struct NoteTarget {
    std::vector<float>& out;
    bool loop;
    double sampleRate;
    float gain;
};

void RenderNote(const SoundLayer& layer, const SoundNote& note, std::uint32_t seed,
                const NoteTarget& target) {
    const double sr = target.sampleRate;
    const std::size_t total = target.out.size();
    const double base =
        (layer.frequency ? *layer.frequency : note.frequency) * std::exp2(layer.transpose / 12.0);
    // The envelope is silent once the release is over, so nothing after it needs rendering.
    const auto length = static_cast<std::size_t>(std::ceil((note.gate + layer.envelope.release) * sr));
    const auto first = static_cast<std::size_t>(std::llround(note.start * sr));
    // An empty buffer must leave here, or the wrap below would divide by zero. A looped note
    // starting past the end is kept, as it wraps round.
    if (total == 0 || (!target.loop && first >= total)) return;

    std::vector<Oscillator> oscillators;
    std::vector<double> ratios;
    for (int k = 0; k < layer.unison; ++k) {
        // Spreads the oscillators evenly over -1..1: three get -1, 0 and 1, so detuneCents 10 puts
        // them 10 cents below, on and 10 cents above the note. A single one stays in tune.
        const double spread = layer.unison > 1 ? 2.0 * k / (layer.unison - 1) - 1.0 : 0.0;
        ratios.push_back(std::exp2(spread * layer.detuneCents / 1200.0));
        // Unison oscillators start apart, or they would sound as one at first.
        const double phase = k == 0 ? 0.0 : std::fmod(k * 0.618034, 1.0);
        oscillators.emplace_back(layer.wave, layer.pulseWidth, phase,
                                 seed * 2654435761u + static_cast<std::uint32_t>(k));
    }
    // Detuned oscillators drift in and out of step, so their power adds up rather than their
    // peaks; the square root keeps loudness roughly even, with four scaled by 0.5.
    const float unisonScale = 1.0f / std::sqrt(static_cast<float>(layer.unison));

    Biquad filter;
    const bool filtered = layer.filter.type != FilterType::None;
    if (filtered) filter.Set(layer.filter.type, layer.filter.cutoff, layer.filter.q, sr);
    const bool sweepFilter = filtered && layer.filter.Sweeps();
    Crusher crusher(layer.crush, sr);
    const bool crushed = crusher.Active();
    // Makes up for what tanh takes off, so an input of 1 still comes out as 1 at any drive.
    const float driveScale = layer.drive > 0.0f ? 1.0f / std::tanh(layer.drive) : 1.0f;
    const bool pitchMoves = layer.sweep.Active() || layer.vibrato.Active();
    const float gain = layer.gain * target.gain * note.velocity;

    for (std::size_t i = 0; i < length; ++i) {
        // In a loop of 1000 samples, a note of 300 starting at 900 fills 900 to 999 and then 0 to
        // 199.
        std::size_t index = first + i;
        if (target.loop)
            index %= total;
        else if (index >= total)
            break;

        const double t = static_cast<double>(i) / sr;
        double hertz = base;
        if (pitchMoves) {
            double semitones = layer.sweep.At(t);
            if (layer.vibrato.Active())
                semitones += layer.vibrato.depth * std::sin(kTwoPi * layer.vibrato.rate * t);
            hertz *= std::exp2(semitones / 12.0);
        }
        float s = 0.0f;
        for (std::size_t k = 0; k < oscillators.size(); ++k) s += oscillators[k].Next(hertz * ratios[k], sr);
        s *= unisonScale;

        float level = layer.envelope.Level(t, note.gate);
        // Tremolo only lowers the level: the factor starts at 1 and swings down to 1 - depth and
        // back.
        if (layer.tremolo.Active())
            level *= 1.0f - layer.tremolo.depth *
                                static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * layer.tremolo.rate * t));
        s *= level;
        // Distortion after the envelope, so loud attacks break up more than quiet tails.
        if (layer.drive > 0.0f) s = std::tanh(layer.drive * s) * driveScale;
        if (crushed) s = crusher.Process(s);
        if (sweepFilter && i % kSweepStride == 0)
            filter.Set(layer.filter.type, layer.filter.CutoffAt(t), layer.filter.q, sr);
        if (filtered) s = filter.Process(s);

        // Added, not assigned: other notes and layers share these samples, and a looped note
        // longer than the loop meets its own start.
        target.out[index] += s * gain;
    }
}

}  // namespace

std::size_t Synth::SampleCount(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

std::vector<float> Synth::Render(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> out(SampleCount(recipe.length, sampleRate), 0.0f);
    for (std::size_t t = 0; t < recipe.tracks.size(); ++t) {
        const SoundTrack& track = recipe.tracks[t];
        const NoteTarget target{out, recipe.loop, static_cast<double>(sampleRate), track.gain * recipe.gain};
        for (std::size_t n = 0; n < track.notes.size(); ++n)
            for (std::size_t l = 0; l < track.layers.size(); ++l)
                RenderNote(track.layers[l], track.notes[n], Seed(t, n, l), target);
    }
    return out;
}

}  // namespace engine
