#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace armory {

// What the player or a test asked for on the command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::uint32_t seed = 12345u;
    std::optional<std::string> dataDir;
    std::optional<std::string> logTarget;
    std::optional<std::string> script;
    std::optional<std::string> assets;
    std::optional<std::string> screenshot;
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
    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
};

}  // namespace armory
