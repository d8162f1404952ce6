// The driver-script reader: the input is a script. Each line is split as the driver splits it, and
// the numbers of "frames", "wait", "clock" and "ads" are read as the driver reads them; a clock
// line also moves a manual clock, as the command does. The sanitizers are the checks here, besides
// the counts' sign.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptParser.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "fuzz/FuzzCheck.h"

namespace {

using armory::ScriptParser;
using armory::fuzz::Check;

constexpr double kFixedStep = 1.0 / 60.0;

void ReadNumbers(const std::vector<std::string>& words) {
    if (words.size() < 2) return;
    const std::string& verb = words[0];
    std::int64_t frames = 0;
    if (verb == "frames" && ScriptParser::ParseFrames(words[1], frames)) {
        Check(frames >= 0, "a negative frame count");
    } else if (verb == "wait" && ScriptParser::ParseWait(words[1], kFixedStep, frames)) {
        Check(frames >= 0, "a negative number of steps to wait");
    } else if (verb == "clock") {
        engine::WallClock clock;
        clock.SetManual(true);
        clock.Set(engine::DateTime::FromCivil(2026, 1, 1));
        double seconds = 0;
        engine::DateTime when;
        const std::string& time = words[1];
        if ((time[0] == '+' || time[0] == '-') &&
            ScriptParser::ParseDouble(time.substr(time[0] == '+'), seconds)) {
            clock.Advance(seconds);
        } else if (engine::DateTime::TryParse(time, when)) {
            clock.Set(when);
        }
        clock.Now();
    } else if (verb == "ads" && words.size() == 3) {
        double value = 0;
        ScriptParser::ParseDouble(words[2], value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start < script.size();) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        const std::string line = ScriptParser::WithoutComment(std::string(script.substr(start, end - start)));
        start = end + 1;
        const std::vector<std::string> words = ScriptParser::Words(line);
        for (std::size_t n = 0; n <= words.size(); ++n) ScriptParser::RestAfter(line, n);
        ReadNumbers(words);
    }
    return 0;
}
