#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace armory {

// Reads the text of driver-script lines: '#' starts a comment, words are separated by blanks and
// numbers are plain decimal text. Kept apart from running the commands, so it can be checked alone.
class ScriptParser {
public:
    static std::string WithoutComment(const std::string& line);
    static std::vector<std::string> Words(const std::string& line);
    // Text after the first n words, with its own spacing kept and trailing blanks dropped.
    static std::string RestAfter(const std::string& line, std::size_t n);
    static bool ParseDouble(const std::string& text, double& value);
    // The argument of "frames N" and "wait SECONDS" as a number of fixed steps; false when it is not one.
    static bool ParseFrames(const std::string& text, std::int64_t& frames);
    static bool ParseWait(const std::string& text, double fixedStep, std::int64_t& frames);
    // The seconds of "clock +SECONDS" / "clock -SECONDS" (without the sign of a forward step).
    static bool ParseClockStep(const std::string& text, double& seconds);
};

}  // namespace armory
