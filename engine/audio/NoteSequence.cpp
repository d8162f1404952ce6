/*
 * Walks through the tokens of a pattern with a running time, turning each note, chord or hit into
 * an event and moving the time on by the token's length. Rests move the time but leave no event,
 * and bar lines only check it. The first bad token ends the parse with a message that gives its
 * number, counted from 1, and its text. Pitches are left to PitchFrequency.
 */
#include "engine/audio/NoteSequence.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/audio/NoteName.h"

namespace engine {

namespace {

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "2", "0.5" or "1/3" steps.
std::optional<double> ParseSteps(std::string_view text) {
    std::optional<double> steps;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::optional<double> over = ParseNumber(text.substr(0, slash));
        const std::optional<double> under = ParseNumber(text.substr(slash + 1));
        // A zero or negative divisor leaves steps empty, so "1/0" is refused below.
        if (over && under && *under > 0.0) steps = *over / *under;
    } else {
        steps = ParseNumber(text);
    }
    // The negated test also catches NaN, which from_chars can read from text.
    if (!steps || !(*steps > 0.0)) return std::nullopt;
    return steps;
}

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t begin = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > begin) tokens.push_back(text.substr(begin, i - begin));
    }
    return tokens;
}

}  // namespace

LoadResult<NoteSequence> NoteSequence::Parse(std::string_view text, double step,
                                             std::optional<double> barLength) {
    NoteSequence sequence;
    double at = 0.0;
    const std::vector<std::string_view> tokens = Tokens(text);
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const std::string_view token = tokens[index];
        const auto fail = [&](const std::string& what) {
            return LoadResult<NoteSequence>::Failure("token " + std::to_string(index + 1) + " \"" +
                                                     std::string(token) + "\": " + what);
        };

        if (token == "|") {
            if (!barLength) return fail("bar lines need a tempo");
            const double bars = at / *barLength;
            // Lengths such as 1/3 do not add up exactly, so a tiny error is allowed.
            if (std::abs(bars - std::round(bars)) > 1e-6) return fail("the bar line is not on a whole bar");
            continue;
        }

        std::string_view body = token;
        // Negative means no velocity was written, as the range check keeps negative ones out.
        float velocity = -1.0f;
        if (const std::size_t atSign = body.find('@'); atSign != std::string_view::npos) {
            const std::optional<double> v = ParseNumber(body.substr(atSign + 1));
            if (!v || *v < 0.0 || *v > 1.0) return fail("velocity must be a number from 0 to 1");
            velocity = static_cast<float>(*v);
            body = body.substr(0, atSign);
        }
        double steps = 1.0;
        if (const std::size_t colon = body.find(':'); colon != std::string_view::npos) {
            const std::optional<double> s = ParseSteps(body.substr(colon + 1));
            if (!s) return fail("length must be a positive number of steps");
            steps = *s;
            body = body.substr(0, colon);
        }
        const double length = steps * step;

        if (body != ".") {
            Event event{at, length, {}, 1.0f};
            if (body == "x" || body == "X") {
                event.frequencies.push_back(0.0f);
                event.velocity = body == "X" ? 1.0f : kHitVelocity;
            } else {
                std::size_t begin = 0;
                // With <= an empty last part is still looked at: in "C4+" begin reaches 3, the
                // size, and the empty name fails. Plain "C4" ends with begin at 3, past its size
                // of 2.
                while (begin <= body.size()) {
                    std::size_t plus = body.find('+', begin);
                    if (plus == std::string_view::npos) plus = body.size();
                    const std::optional<float> hertz = PitchFrequency(body.substr(begin, plus - begin));
                    if (!hertz) return fail("expected a note like C4, F#3 or Bb2, a frequency, x, X or .");
                    event.frequencies.push_back(*hertz);
                    begin = plus + 1;
                }
            }
            // A written velocity wins over the one that x or X stands for.
            if (velocity >= 0.0f) event.velocity = velocity;
            sequence.m_Events.push_back(std::move(event));
        }
        at += length;
    }
    // Rests at the end count, so a pattern can be padded to a whole bar. Empty text succeeds with
    // no events and length 0.
    sequence.m_Length = at;
    return LoadResult<NoteSequence>::Success(std::move(sequence));
}

}  // namespace engine
