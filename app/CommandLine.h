#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace armory {

// What the player or a test asked for on the command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    // Unset: a headless run takes kHeadlessSeed, a window run the system's entropy.
    std::optional<std::uint32_t> seed;
    // Where a headless run's wall clock starts; unset: the system time at a whole second.
    std::optional<engine::DateTime> clock;
    std::optional<std::string> dataDir;
    std::optional<std::string> logTarget;
    std::optional<std::string> script;
    std::optional<std::string> assets;
    std::optional<std::string> screenshot;
    // The script driver writes its dump here when the script ends.
    std::optional<std::string> dump;
    std::optional<std::string> scene;
    // A level and a gun to start the battle scene with (--scene BattleScene).
    std::optional<int> level;
    std::optional<int> gun;
    // Development aids in the battle (the buttons that end a level at once).
    bool dev = false;
    // The bot plays levels; --levels says how many (one result line each).
    bool autoplay = false;
    // The bot plays the first level and pictures of the fight go into the data directory.
    bool demo = false;
    int levels = 1;
    int windowWidth = 540;
    int windowHeight = 960;

    // Returns an error message for a malformed command line.
    static constexpr std::uint32_t kHeadlessSeed = 12345u;

    // The seed of this run: --seed, else kHeadlessSeed headless, else `entropy` (window runs
    // must not all deal the same daily tasks and gifts).
    std::uint32_t RunSeed(std::uint32_t entropy) const;

    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
};

}  // namespace armory
