#include "app/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace armory {

std::string ScriptParser::WithoutComment(const std::string& line) {
    return line.substr(0, line.find('#'));
}

std::vector<std::string> ScriptParser::Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string ScriptParser::RestAfter(const std::string& line, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    std::string rest = line.substr(pos);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

bool ScriptParser::ParseDouble(const std::string& text, double& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

namespace {
// More frames than a script can mean (about 19 days of game time) are a broken script, and nan
// or inf has no whole number at all.
constexpr double kMaxFrames = 1e8;
// A thousand years either way; beyond that (or nan) the calendar has no date to show.
constexpr double kMaxClockStepSeconds = 1000.0 * 366 * 86400;

bool IsFrameCount(double frames) {
    return frames >= 0.0 && frames <= kMaxFrames;
}
}  // namespace

bool ScriptParser::ParseFrames(const std::string& text, std::int64_t& frames) {
    double n = 0;
    if (!ParseDouble(text, n) || !IsFrameCount(n)) return false;
    frames = static_cast<std::int64_t>(n);
    return true;
}

bool ScriptParser::ParseWait(const std::string& text, double fixedStep, std::int64_t& frames) {
    double seconds = 0;
    if (!ParseDouble(text, seconds) || !(seconds >= 0.0)) return false;
    const double steps = std::ceil(seconds / fixedStep - 1e-6);
    if (!IsFrameCount(steps)) return false;
    frames = static_cast<std::int64_t>(steps);
    return true;
}

bool ScriptParser::ParseClockStep(const std::string& text, double& seconds) {
    return ParseDouble(text, seconds) && std::abs(seconds) <= kMaxClockStepSeconds;
}

}  // namespace armory
