#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/time/WallClock.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory::test {
namespace {

class GameAppTest : public ::testing::Test {
protected:
    ~GameAppTest() override { engine::WallClock::Main().SetManual(false); }

    int RunNoFrames(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--frames", "0", "--data-dir", m_Scratch.Path().string()});
        CommandLine line;
        EXPECT_FALSE(CommandLine::Parse(args, line));
        return GameApp().Run(line);
    }

    engine::test::ScratchDirectory m_Scratch;
};

// Time away is counted in whole seconds, so a clock with the system's milliseconds would make
// the same script pay differently from run to run.
TEST_F(GameAppTest, HeadlessClockStartsAtAWholeSecondOrWhereAsked) {
    ASSERT_EQ(RunNoFrames({}), 0);
    EXPECT_TRUE(engine::WallClock::Main().IsManual());
    EXPECT_EQ(engine::WallClock::Main().Now().Millisecond(), 0);

    ASSERT_EQ(RunNoFrames({"--clock", "2026-03-01T08:00:05"}), 0);
    EXPECT_EQ(engine::WallClock::Main().Now(), engine::DateTime::FromCivil(2026, 3, 1, 8, 0, 5));
}

}  // namespace
}  // namespace armory::test
