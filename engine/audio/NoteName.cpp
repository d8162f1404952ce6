/*
 * Turns a note name into a semitone number, with A4 as 69, and that into hertz; text that starts
 * with a digit is read as hertz directly.
 */
#include "engine/audio/NoteName.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::optional<float> ParseHertz(std::string_view text) {
    float hertz = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hertz);
    // The number must use up the whole text, so "440Hz" is refused, and so is 0.
    if (error != std::errc() || end != text.data() + text.size() || !(hertz > 0.0f) || hertz > 30000.0f)
        return std::nullopt;
    return hertz;
}

}  // namespace

std::optional<float> PitchFrequency(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() >= '0' && text.front() <= '9') return ParseHertz(text);

    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = text.front();
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t i = 1;
    // Accidentals add up and may cross the octave: Cb4 comes to 59, the same as B3.
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) semitone += text[i] == '#' ? 1 : -1;

    int octave = 0;
    const char* begin = text.data() + i;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(begin, last, octave);
    if (error != std::errc() || end != last || begin == last || octave < -1 || octave > 9)
        return std::nullopt;

    const int midi = (octave + 1) * 12 + semitone;
    // C4 is 60, nine semitones below A4, which gives about 261.6 Hz.
    return 440.0f * static_cast<float>(std::exp2((midi - 69) / 12.0));
}

}  // namespace engine
