/*
 * Checks how command-line words become run settings: which seed a run gets, and how --clock and
 * --dump are read. Parse fills the CommandLine it is given and returns a value that tests true
 * when it refuses the words, so success is asserted with FALSE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace armory::test {
namespace {

TEST(CommandLineTest, SeedIsFixedHeadlessAndFreshInAWindowUnlessGiven) {
    struct Case {
        std::vector<std::string> args;
        std::uint32_t seed;
    };
    constexpr std::uint32_t kEntropy = 987654u;
    // A script run takes the fixed seed even without --headless, and an explicit --seed wins over
    // both.
    const Case cases[] = {
        {{"--headless"}, CommandLine::kHeadlessSeed},
        {{"--script", "x.script"}, CommandLine::kHeadlessSeed},
        {{}, kEntropy},
        {{"--seed", "7"}, 7u},
        {{"--headless", "--seed", "7"}, 7u},
    };
    for (const Case& c : cases) {
        CommandLine line;
        ASSERT_FALSE(CommandLine::Parse(c.args, line));
        EXPECT_EQ(line.RunSeed(kEntropy), c.seed) << (c.args.empty() ? "window" : c.args.front());
    }
}

TEST(CommandLineTest, ClockAndDumpOptions) {
    CommandLine line;
    ASSERT_FALSE(CommandLine::Parse({"--clock", "2026-03-01T08:00:05", "--dump", "end.json"}, line));
    ASSERT_TRUE(line.clock);
    EXPECT_EQ(*line.clock, engine::DateTime::FromCivil(2026, 3, 1, 8, 0, 5));
    EXPECT_EQ(line.dump, "end.json");
    // The first has the right form but names a day that does not exist; the last lacks its time.
    for (const char* bad : {"2026-02-30T08:00:00", "tomorrow", "2026-03-01"}) {
        CommandLine refused;
        EXPECT_TRUE(CommandLine::Parse({"--clock", bad}, refused)) << bad;
    }
    CommandLine missing;
    EXPECT_TRUE(CommandLine::Parse({"--clock"}, missing));
}

}  // namespace
}  // namespace armory::test
