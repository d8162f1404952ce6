/*
 * Turns the argument list into a CommandLine and settles what the options imply for each other.
 * Parse walks the arguments once, checks each value as it reads it and stops at the first error
 * with a message for the user. Rules that span several options are applied after the walk, so
 * their order on the command line does not matter. RunSeed and the usage text rest on the same
 * options and defaults.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace armory {

namespace {
// The whole text has to be the number: "12x" stops at the x and fails, and so do an empty text, a
// leading space or plus sign and a value too large for T. A minus sign fails for unsigned types.
// On failure out may already have been written, as with the 12 of "12x", so callers use it only on
// success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. Both sides must be above 0. The width may be set even when the height is wrong,
// which is harmless only as long as the caller gives up on an error.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}
}  // namespace

// Nothing returned means success. On an error out keeps the options read so far, so the caller
// should not go on with it. An option given twice takes its last value.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. It takes the
        // next argument whatever it looks like: in "--log --dev" the log target is "--dev". Null
        // when the option stands last. The name arg still refers to the option itself afterwards,
        // which the error messages depend on.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            std::int64_t n = 0;
            // Zero is allowed and ends a run before its first frame.
            if (!v || !ParseNumber(*v, n) || n < 0) return "--frames needs a whole number of frames";
            out.frames = n;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            double s = 0;
            if (!v || !ParseNumber(*v, s) || s < 0) return "--seconds needs a number of seconds";
            out.seconds = s;
        } else if (arg == "--seed") {
            const std::string* v = value();
            std::uint32_t seed = 0;
            // Zero is a valid seed here; an unset option is what stands for no seed.
            if (!v || !ParseNumber(*v, seed)) return "--seed needs a whole number";
            out.seed = seed;
        } else if (arg == "--clock") {
            const std::string* v = value();
            engine::DateTime when;
            if (!v || !engine::DateTime::TryParse(*v, when)) return "--clock needs YYYY-MM-DDTHH:MM:SS";
            out.clock = when;
        } else if (arg == "--data-dir" || arg == "--log" || arg == "--script" || arg == "--assets" ||
                   arg == "--screenshot" || arg == "--dump" || arg == "--scene") {
            const std::string* v = value();
            // An empty value is refused too, so these options are either unset or hold some text.
            if (!v || v->empty()) return arg + " needs a value";
            if (arg == "--data-dir") out.dataDir = *v;
            else if (arg == "--log") out.logTarget = *v;
            else if (arg == "--script") out.script = *v;
            else if (arg == "--assets") out.assets = *v;
            else if (arg == "--dump") out.dump = *v;
            else if (arg == "--scene") out.scene = *v;
            else out.screenshot = *v;
        } else if (arg == "--dev") {
            out.dev = true;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--demo") {
            // The demo is a form of autoplay, so code that tests only autoplay covers it,
            // including the switch to headless below.
            out.autoplay = out.demo = true;
        } else if (arg == "--level" || arg == "--gun" || arg == "--levels") {
            const std::string* v = value();
            int n = 0;
            // Parsed into a local first, so a refused value does not reach out. For the same
            // reason level and gun, once set, are at least 1.
            if (!v || !ParseNumber(*v, n) || n < 1) return arg + " needs a whole number above 0";
            if (arg == "--level")
                out.level = n;
            else if (arg == "--gun")
                out.gun = n;
            else
                out.levels = n;
        } else if (arg == "--window") {
            const std::string* v = value();
            if (!v || !ParseSize(*v, out.windowWidth, out.windowHeight)) return "--window needs WIDTHxHEIGHT";
        } else {
            return "unknown option: " + arg;
        }
    }
    // A script and the bot drive the headless game.
    if (out.script || out.autoplay) out.headless = true;
    // An unset scene also differs from "BattleScene", so --level without --scene is refused.
    // --levels is not part of this rule, as it belongs to the bot.
    if ((out.level || out.gun) && out.scene != "BattleScene")
        return "--level and --gun go with --scene BattleScene";
    return std::nullopt;
}

// Reads headless, so it gives the right answer only after Parse has derived that flag from the
// script and the bot. With --seed 7 it returns 7 in either mode; without it, a headless run gets
// 12345 and can be repeated, and a window run gets the entropy passed in.
std::uint32_t CommandLine::RunSeed(std::uint32_t entropy) const {
    if (seed) return *seed;
    return headless ? kHeadlessSeed : entropy;
}

// Written by hand, so a new option in Parse or a changed default needs its line here too.
std::string CommandLine::Usage() {
    return "Usage: armory [options]\n"
           "  --help              show this help\n"
           "  --version           show the version\n"
           "  --headless          run without a window (fixed 1/60 s steps, as fast as possible)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --seed N            seed of the random generator (default: 12345 headless,\n"
           "                      a fresh one from the system in a window)\n"
           "  --clock YYYY-MM-DDTHH:MM:SS\n"
           "                      start a headless run's wall clock there (default: the system\n"
           "                      time, at a whole second)\n"
           "  --data-dir DIR      where the save and the log live\n"
           "  --log FILE|-        log to FILE, or to standard error with -\n"
           "  --script FILE       run a driver script in the headless game\n"
           "  --dump FILE         with --script: write the driver's dump to FILE when the script ends\n"
           "  --assets DIR        use the content in DIR instead of the built-in folder\n"
           "  --screenshot FILE   after the run, write the last frame to FILE (PNG)\n"
           "  --scene NAME        start the scene NAME once the boot scene has loaded the game's data\n"
           "  --level ID          with --scene BattleScene: the level to play (10001 is the first)\n"
           "  --gun ID            with --scene BattleScene: the battle gun (a weapon ID)\n"
           "  --dev               development aids (the battle's win and lose buttons)\n"
           "  --autoplay          a bot plays levels headless and prints one JSON line per level\n"
           "  --levels N          with --autoplay: how many levels (default 1)\n"
           "  --demo              the bot plays the first level; screenshots of the fight go to the data directory\n"
           "  --window WxH        window size (default 540x960)\n"
           "Exit codes: 0 success, 1 a failed expectation, 2 broken game data.\n";
}

}  // namespace armory
