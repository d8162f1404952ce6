#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadResult.h"

namespace engine {

// A melody or drum pattern written as text, one token per note, separated by spaces:
//   C4  F#3  Bb2  440      a note (or a frequency in Hz) lasting one step
//   C4+E4+G4               a chord
//   x  X                   a hit without pitch, normal and accented
//   .                      a rest
//   |                      a bar line: it must fall on a whole bar
// Any note or rest may end in ":LENGTH" (in steps, "3", "0.5" or "1/3") and "@VELOCITY" (0..1):
// "G4:2@0.6". Times come out in the caller's unit (beats in music, seconds in effects).
class NoteSequence {
public:
    struct Event {
        double start = 0.0;
        double length = 0.0;
        std::vector<float> frequencies;  // one 0 for a hit
        float velocity = 1.0f;
    };

    // barLength: the length of a bar in the caller's unit, when bar lines are allowed.
    static LoadResult<NoteSequence> Parse(std::string_view text, double step,
                                          std::optional<double> barLength);

    const std::vector<Event>& Events() const { return m_Events; }
    // The end of the last note or rest.
    double Length() const { return m_Length; }

    static constexpr float kHitVelocity = 0.75f;

private:
    std::vector<Event> m_Events;
    double m_Length = 0.0;
};

}  // namespace engine
