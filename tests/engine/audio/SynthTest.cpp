/*
 * Renders short sounds from JSON recipes and judges the samples by simple measures: sign changes
 * for pitch, root mean square for loudness, and the sum of sample-to-sample steps for brightness.
 * The envelope and the limiter are called directly, without a recipe. The tests share just the
 * sample rate and stateless helpers, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Synth.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace engine;
using engine::test::ParseRecipe;

namespace {

constexpr int kRate = 44100;

std::vector<float> Render(const std::string& json, int rate = kRate) {
    return Synth::Render(ParseRecipe(json), rate);
}

// Zero counts as non-negative, so a wave that touches zero and turns back up adds nothing.
// Starting at from + 1 keeps the look back at s[i - 1] inside the window; a change between two
// neighbouring windows is counted in neither.
int SignChanges(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++changes;
    return changes;
}

// Needs to > from, since an empty window would divide by zero. A full-scale sine gives about 0.71,
// the figure the filter limits below are measured against.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(SynthOscillator, PlaysAtItsPitchForItsLength) {
    for (const char* wave : {"sine", "square", "saw", "triangle"}) {
        // 0.99 s of gate and 0.01 s of release add up to exactly one second, so the sign changes
        // over the whole buffer are twice the frequency: 2 * 440 = 880. The zero attack gives full
        // level from the start.
        const std::vector<float> s =
            Render(std::string(R"({"layers": [{"wave": ")") + wave +
                   R"(", "freq": "A4", "duration": 0.99, "env": {"a": 0, "r": 0.01}}]})");
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate)) << wave;
        // Two zero crossings a period.
        EXPECT_NEAR(SignChanges(s, 0, s.size()), 880, 4) << wave;
        const float peak = *std::max_element(s.begin(), s.end());
        EXPECT_GT(peak, 0.9f) << wave;
        EXPECT_LT(peak, 1.2f) << wave;
    }
}

TEST(SynthOscillator, PitchSweepGlidesAnOctaveDown) {
    const std::vector<float> s = Render(
        R"({"layers": [{"wave": "sine", "freq": 880, "duration": 1.0,
                        "sweep": {"semitones": -12, "time": 1.0}}]})");
    // A tenth is 4410 samples. The pitch falls 12 semitones in one second, so the first window
    // averages about 0.6 semitones below 880 Hz, a factor of 2^-0.05, which gives about 170 sign
    // changes. The last window averages as much above 440 Hz, which gives about 91.
    const std::size_t tenth = kRate / 10;
    const int first = SignChanges(s, 0, tenth);
    const int last = SignChanges(s, 9 * tenth, 10 * tenth);
    EXPECT_NEAR(first, 2 * 880 * 0.1 * std::exp2(-0.05), 4);  // mean pitch over the first tenth
    EXPECT_NEAR(last, 2 * 440 * 0.1 * std::exp2(0.05), 4);
}

TEST(SynthEnvelope, AttackDecaySustainRelease) {
    // The attack ends at 0.1 s, the decay at 0.3 s, the hold at the gate (1.0 s) and the release
    // at 1.4 s. At 1.2 s half of the release is left and the level is 0.5 * 0.25, because the fall
    // follows the square of the time left.
    const Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
    const double gate = 1.0;
    const struct {
        double t;
        float level;
    } cases[] = {{-0.1, 0.0f}, {0.0, 0.0f},         {0.05, 0.5f}, {0.1, 1.0f}, {0.3, 0.5f},
                 {0.9, 0.5f},  {1.2, 0.5f * 0.25f}, {1.4, 0.0f},  {3.0, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(e.Level(c.t, gate), c.level, 1e-5) << "t=" << c.t;
    // Decay falls, and faster at first.
    EXPECT_GT(e.Level(0.15, gate), e.Level(0.2, gate));
    // Halfway through the decay a straight line would be at 0.75, so a linear decay fails here.
    EXPECT_LT(e.Level(0.2, gate), 0.5f + 0.5f * 0.5f);
    // Released during the attack: from the level reached, not from the top.
    EXPECT_NEAR(e.Level(0.25, 0.05), 0.5f * 0.25f, 1e-5);
}

TEST(SynthFilter, PassesAndStopsByCutoff) {
    const struct {
        const char* type;
        int cutoff;
        int tone;
        bool passes;
    } cases[] = {{"lowpass", 500, 100, true},    {"lowpass", 500, 5000, false},
                 {"highpass", 3000, 8000, true}, {"highpass", 3000, 200, false},
                 {"bandpass", 2000, 2000, true}, {"bandpass", 2000, 100, false}};
    for (const auto& c : cases) {
        const std::vector<float> s =
            Render(R"({"layers": [{"wave": "sine", "freq": )" + std::to_string(c.tone) +
                   R"(, "duration": 0.5, "filter": {"type": ")" + c.type + R"(", "cutoff": )" +
                   std::to_string(c.cutoff) + "}}]}");
        const double rms = Rms(s, s.size() / 2, s.size() * 3 / 4);  // settled, before the release
        // Against 0.71 for the bare sine, passing means losing less than about 1.5 dB, and
        // stopping means losing about 17 dB or more.
        if (c.passes) {
            EXPECT_GT(rms, 0.6) << c.type << " " << c.tone;
        } else {
            EXPECT_LT(rms, 0.1) << c.type << " " << c.tone;
        }
    }
}

TEST(SynthFilter, SweptCutoffDarkensTheSound) {
    const std::vector<float> s = Render(R"({"layers": [{"wave": "noise", "duration": 1.0,
        "filter": {"type": "lowpass", "cutoff": 12000, "to": 200, "time": 1.0}}]})");
    // Sample-to-sample change measures the high frequencies left.
    const auto roughness = [&](std::size_t from) {
        // The sum depends on the window's length, so both calls use windows of the same size.
        double sum = 0.0;
        for (std::size_t i = from + 1; i < from + kRate / 10; ++i) sum += std::abs(s[i] - s[i - 1]);
        return sum;
    };
    // The second window runs from 0.8 s to 0.9 s, when the cutoff is near its low end and the
    // release has not begun.
    EXPECT_GT(roughness(0), 10.0 * roughness(kRate * 8 / 10));
}

TEST(SynthCrush, FewBitsLeaveFewLevels) {
    const std::vector<float> s = Render(
        R"({"layers": [{"wave": "sine", "freq": 300, "duration": 0.2, "env": {"a": 0},
                        "crush": {"bits": 2, "rate": 4000}}]})");
    // Held and quantised samples repeat bit for bit, so a set of floats counts the levels without
    // a tolerance.
    const std::set<float> levels(s.begin(), s.end());
    EXPECT_LE(levels.size(), 5u);
    // Held at 4 kHz: about 11 samples in a row at 44.1 kHz.
    std::size_t changes = 0;
    for (std::size_t i = 1; i < s.size(); ++i) changes += s[i] != s[i - 1];
    // Holds of 11 samples allow a change in at most about one sample of eleven; one in eight
    // leaves a margin.
    EXPECT_LT(changes, s.size() / 8);
}

TEST(SynthRender, SameRecipeSameSamples) {
    const std::string json = R"({"layers": [{"wave": "noise", "duration": 0.2}, {"wave": "saw", "freq": 220,
        "unison": {"voices": 3, "cents": 20}, "duration": 0.2, "drive": 3}]})";
    // The comparison is exact, so noise seeded afresh on each render would fail it.
    EXPECT_EQ(Render(json), Render(json));
}

TEST(SynthRender, LoopTailsRingIntoTheStart) {
    // One bar of 2 s; a note at its last beat rings 1 s past the end.
    const std::string notes =
        R"("layers": [{"wave": "sine", "env": {"a": 0.01, "r": 1.0}}], "seq": ". . . A4 |")";
    const std::vector<float> loop = Render(R"({"tempo": 120, "bars": 1, "tracks": [{)" + notes + "}]}");
    // A beat lasts 0.5 s at this tempo, so the note starts at 1.5 s. The buffer keeps its 2 s, and
    // the release beyond that is added to the first second.
    ASSERT_EQ(loop.size(), static_cast<std::size_t>(2 * kRate));
    EXPECT_GT(Rms(loop, 0, kRate / 4), 0.2);           // the wrapped release
    EXPECT_LT(Rms(loop, kRate, kRate * 3 / 2), 1e-6);  // silence until the note
    // And the join is seamless: the wrapped tail continues the end sample by sample.
    EXPECT_LT(std::abs(loop.front() - loop.back()), 0.1f);
}

// A 440 Hz sine moves by at most about 0.063 per sample at full level, which is why the loop join
// above tolerates 0.1. The limiter has no such slack: values below the knee must come back
// unchanged, infinities become full scale and NaN becomes silence.
TEST(SynthLimiter, BendsOnlyAboveTheKneeAndNeverPassesFullScale) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float in;
        float out;
    } exact[] = {{0.0f, 0.0f}, {0.5f, 0.5f},  {-0.8f, -0.8f},
                 {inf, 1.0f},  {-inf, -1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : exact) EXPECT_EQ(Limiter::Apply(c.in), c.out) << c.in;
    // Starting from the knee also checks the join: the first bent value, for 0.81, has to lie
    // above the knee yet below its input.
    float previous = Limiter::kKnee;
    for (float x = 0.81f; x < 1.6f; x += 0.01f) {
        const float y = Limiter::Apply(x);
        EXPECT_GT(y, previous) << x;
        EXPECT_LT(y, x) << x;
        EXPECT_EQ(Limiter::Apply(-x), -y) << x;
        previous = y;
    }
    // Strict growth is no longer asked for here, because float rounding can flatten the curve at
    // 1.0.
    for (float x = 1.6f; x < 1e6f; x *= 1.5f) EXPECT_LE(Limiter::Apply(x), 1.0f) << x;
}

}  // namespace
