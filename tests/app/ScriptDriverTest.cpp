#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/ScriptDriver.h"
#include "engine/time/WallClock.h"

namespace {

class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::filesystem::temp_directory_path() /
                ("armory-driver-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_Dir);
        engine::WallClock::Main().SetManual(true);
    }
    void TearDown() override {
        engine::WallClock::Main().SetManual(false);
        std::filesystem::remove_all(m_Dir);
    }
    int Run(const std::vector<std::string>& lines) {
        armory::ScriptDriver driver([this] {
            auto session = std::make_unique<armory::GameSession>(armory::GameSession::Options{m_Dir / "data"});
            return session->Start() ? std::move(session) : nullptr;
        });
        return driver.RunLines(lines, "test.script");
    }
    std::filesystem::path m_Dir;
};

TEST_F(ScriptDriverTest, ExitCodesTellPassFailAndBrokenScripts) {
    struct Case {
        std::vector<std::string> lines;
        int exitCode;
    };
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.lines), c.exitCode) << c.lines.back();
        std::filesystem::remove_all(m_Dir / "data");
    }
}

TEST_F(ScriptDriverTest, ClockCommandsMoveTheWallClock) {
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

}  // namespace
