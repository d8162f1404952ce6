/*
 * Runs short scripts through ScriptDriver and checks the exit code, the wall clock and the JSON
 * dumps they leave. Run builds a new driver each time, but all runs of one test use the same data
 * folder, so tests that loop over cases delete it after each one. The wall clock belongs to the
 * whole process, so the fixture makes it manual before a test and gives it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/ScriptDriver.h"
#include "engine/time/WallClock.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace {

class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override { engine::WallClock::Main().SetManual(true); }
    void TearDown() override { engine::WallClock::Main().SetManual(false); }
    int Run(const std::vector<std::string>& lines,
            const std::optional<std::filesystem::path>& finalDump = {}) {
        // The driver gets a way to make sessions rather than one session, and a session that fails
        // to start is handed over as null.
        armory::ScriptDriver driver([this] {
            auto session = std::make_unique<armory::GameSession>(armory::GameSession::Options{m_Dir / "data"});
            return session->Start() ? std::move(session) : nullptr;
        });
        if (finalDump) driver.SetFinalDump(*finalDump);
        return driver.RunLines(lines, "test.script");
    }
    static nlohmann::json ReadJson(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    // Its own fresh folder: a fixed name would be shared with every other test run on the machine.
    engine::test::ScratchDirectory m_Scratch;
    // Declared after m_Scratch because members are initialised in order and the path is taken from
    // it.
    const std::filesystem::path m_Dir = m_Scratch.Path();
};

TEST_F(ScriptDriverTest, ExitCodesTellPassFailAndBrokenScripts) {
    struct Case {
        std::vector<std::string> lines;
        int exitCode;
    };
    // A command that is understood but does not come true, such as a tap on a missing object, ends
    // with 1. An unknown command, an argument that cannot be read or a frame asked for after
    // "quit" makes the script itself broken and ends with 2.
    const Case cases[] = {
        {{"frames 1", "expect scene Login"}, 0},
        {{"frames 1", "expect scene MainMenu"}, 1},
        {{"expect key missing 1"}, 1},
        {{"expect log a line nobody wrote"}, 1},
        {{"tap NoSuchObject"}, 1},
        {{"fly away"}, 2},
        {{"frames many"}, 2},
        {{"clock yesterday"}, 2},
        {{"quit", "frames 1"}, 2},
        // Counts with no whole number of frames are broken scripts, not a run of no frames.
        {{"frames nan"}, 2},
        {{"frames inf"}, 2},
        {{"frames 1e30"}, 2},
        {{"wait nan"}, 2},
        {{"wait -inf"}, 2},
        {{"wait 1e30"}, 2},
        {{"clock +nan"}, 2},
        {{"clock +1e30"}, 2},
        {{"ads load inf"}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.lines), c.exitCode) << c.lines.back();
        // Otherwise the next case would start from the keys this one saved.
        std::filesystem::remove_all(m_Dir / "data");
    }
}

TEST_F(ScriptDriverTest, ClockCommandsMoveTheWallClock) {
    // The second command is relative to the first: 10:00:00 plus 90 s reads back as 10:01:30.
    EXPECT_EQ(Run({"clock 2026-05-03T10:00:00", "clock +90"}), 0);
    const engine::DateTime now = engine::WallClock::Main().Now();
    EXPECT_EQ(now.Hour(), 10);
    EXPECT_EQ(now.Minute(), 1);
    EXPECT_EQ(now.Second(), 30);
}

TEST_F(ScriptDriverTest, DumpWritesSceneViewsKeysAndLog) {
    const auto file = m_Dir / "dump.json";
    std::filesystem::create_directories(m_Dir);
    ASSERT_EQ(Run({"frames 2", "dump " + file.string()}), 0);
    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "Login");
    EXPECT_TRUE(dump["views"].is_array());
    EXPECT_TRUE(dump["keys"].is_object());
    EXPECT_FALSE(dump["log"].empty());
}

TEST_F(ScriptDriverTest, DumpOfBytesThatAreNotUtf8IsStillJson) {
    const auto file = m_Dir / "dump.json";
    std::filesystem::create_directories(m_Dir);
    // A Latin-1 comment goes to the log with its line.
    ASSERT_EQ(Run({"frames 1  # caf\xe9", "dump " + file.string()}), 0);
    const auto dump = ReadJson(file);
    // A lone E9 byte is not valid UTF-8, which JSON text has to be. The search is for EF BF BD,
    // the three bytes of the replacement character.
    bool found = false;
    for (const auto& line : dump["log"])
        found |= line.get<std::string>().find("caf\xef\xbf\xbd") != std::string::npos;
    EXPECT_TRUE(found) << "the byte is replaced by U+FFFD";
}

TEST_F(ScriptDriverTest, FinalDumpIsWrittenHoweverTheScriptEnds) {
    std::filesystem::create_directories(m_Dir);
    struct Case {
        std::vector<std::string> lines;
        const char* scene;
    };
    // Two frames are too few to leave Login, while a wait of 3 s reaches MainMenu. The frame after
    // "kill" shows Login again.
    const Case cases[] = {
        {{"frames 2"}, "Login"},
        {{"wait 3", "quit"}, "MainMenu"},
        {{"frames 2", "kill", "frames 1"}, "Login"},
    };
    for (const Case& c : cases) {
        const auto file = m_Dir / "final.json";
        // A file left by the case before could pass for this one's dump.
        std::filesystem::remove(file);
        ASSERT_EQ(Run(c.lines, file), 0) << c.lines.back();
        EXPECT_EQ(ReadJson(file)["scene"], c.scene) << c.lines.back();
        std::filesystem::remove_all(m_Dir / "data");
    }
    // The script alone would give 0; the dump that fails at the end turns the result into 2, and
    // the missing folder is not created for it.
    EXPECT_EQ(Run({"frames 1"}, m_Dir / "no-such-folder" / "final.json"), 2)
        << "a dump that cannot be written";
}

}  // namespace
