/*
 * Sends messages through the log's static functions and looks at the three places they can end up:
 * the lines kept in memory, the files named as targets, and standard error. That state is shared
 * by the whole process, so the fixture resets it around each test. Files are read back right after
 * logging, with the log still open, so the tests rely on each line reaching the file without an
 * explicit flush.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, so the searches in it fail as ordinary
// expectations.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetTargets();
        Log::ClearMemory();
    }
    // Runs before m_Scratch is destroyed, so no target still points into the folder when it goes
    // away, and later tests do not write there.
    void TearDown() override { Log::ResetTargets(); }

    test::ScratchDirectory m_Scratch;
};

TEST_F(LogTest, MemoryKeepsMessageTextsInOrder) {
    Log::Info("first");
    Log::Error("second");
    Log::Info("gold = {}, gems = {}", 120, 7);
    // Without arguments the text is not treated as a format; read as one, these braces would not
    // be a valid placeholder.
    Log::Info("{kept as written}");
    Log::Info("金币不足，还差 {} 个", 30);

    // Recent returns the newest lines, oldest of them first, as bare message text without the
    // level tag that files get. Asking for more than there are returns what there is.
    EXPECT_EQ(Log::Recent(3), (std::vector<std::string>{"gold = 120, gems = 7", "{kept as written}",
                                                        "金币不足，还差 30 个"}));
    EXPECT_EQ(Log::Recent(100).size(), 5u);
    EXPECT_EQ(Log::Recent(100).front(), "first");
    EXPECT_TRUE(Log::Contains("还差 30"));
    EXPECT_TRUE(Log::Contains("second"));
    EXPECT_FALSE(Log::Contains("third"));

    Log::ClearMemory();
    EXPECT_FALSE(Log::Contains("first"));
    EXPECT_TRUE(Log::Recent(5).empty());
}

TEST_F(LogTest, MemoryDropsTheOldestLinesBeyondItsLimit) {
    const std::size_t total = Log::kMemoryLines + 5;
    for (std::size_t i = 0; i < total; ++i) Log::Info("line {};", i);

    EXPECT_FALSE(Log::Contains("line 4;"));
    EXPECT_TRUE(Log::Contains("line 5;"));
    const std::vector<std::string> all = Log::Recent(total);
    ASSERT_EQ(all.size(), Log::kMemoryLines);
    EXPECT_EQ(all.front(), "line 5;");
    EXPECT_EQ(all.back(), "line " + std::to_string(total - 1) + ";");
}

TEST_F(LogTest, FileTargetAppendsAndCreatesItsFolder) {
    const std::filesystem::path file = m_Scratch / "logs/deep/game.log";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // log opens the same file.
    std::ofstream(file) << "from an earlier run\n";

    ASSERT_TRUE(Log::Configure(file.string()));
    Log::Info("商店已打开");
    Log::Error("save failed");

    const std::string text = ReadFile(file);
    // rfind from position 0 can match only at the start, which proves the old text was neither
    // overwritten nor moved.
    EXPECT_EQ(text.rfind("from an earlier run\n", 0), 0u) << text;
    EXPECT_NE(text.find("[info] 商店已打开"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] save failed"), std::string::npos) << text;

    const std::filesystem::path fresh = m_Scratch / "new/folder/run.log";
    // Nobody created this folder, so Configure has to. The call adds a second target and leaves
    // the first in place.
    ASSERT_TRUE(Log::Configure(fresh.string()));
    Log::Info("into both files");
    EXPECT_NE(ReadFile(fresh).find("into both files"), std::string::npos);
    EXPECT_NE(ReadFile(file).find("into both files"), std::string::npos);
}

TEST_F(LogTest, FileTargetStaysWithinItsSizeAndKeepsTwoOlderFiles) {
    const std::filesystem::path file = m_Scratch / "game.log";
    ASSERT_TRUE(Log::Configure(file.string()));
    const std::string line(200, 'x');
    // About 25 MB: a long session's worth of per-shot lines, rotated through more than twice.
    for (int i = 0; i < 120000; ++i) Log::Info("{} {}", i, line);
    Log::Info("the last line");

    // The messages alone come to over 24 million bytes, while three files at this cap hold under
    // 16 million, so the oldest lines must have been discarded.
    constexpr std::uintmax_t kCap = 5u * 1024 * 1024;
    EXPECT_LE(std::filesystem::file_size(file), kCap);
    EXPECT_NE(ReadFile(file).find("the last line"), std::string::npos);
    for (const char* older : {"game.1.log", "game.2.log"}) {
        ASSERT_TRUE(std::filesystem::exists(m_Scratch / older)) << older;
        EXPECT_LE(std::filesystem::file_size(m_Scratch / older), kCap);
    }
    EXPECT_FALSE(std::filesystem::exists(m_Scratch / "game.3.log")) << "the oldest file is dropped";
}

TEST_F(LogTest, UnopenableFileIsRefusedAndReported) {
    // A regular file stands where a folder is needed, so the log's folder cannot be created below
    // it.
    const std::filesystem::path blocker = m_Scratch / "not-a-folder";
    std::ofstream(blocker) << "x";

    EXPECT_FALSE(Log::Configure((blocker / "game.log").string()));
    EXPECT_TRUE(Log::Contains("not-a-folder"));
}

TEST_F(LogTest, StandardErrorGetsWhatTheTargetsAskFor) {
    const std::string file = (m_Scratch / "game.log").string();
    struct Case {
        std::vector<std::string> targets;
        bool infoOnStandardError;
        bool errorOnStandardError;
    };
    // With no targets errors still reach standard error. A file alone takes them away from it, and
    // "-" asks for it by name, alone or beside a file.
    const Case cases[] = {
        {{}, false, true},
        {{"-"}, true, true},
        {{file}, false, false},
        {{file, "-"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.targets));
        // Targets add up, so without this reset each case would inherit those of the case before.
        Log::ResetTargets();
        for (const std::string& target : c.targets) ASSERT_TRUE(Log::Configure(target));

        ::testing::internal::CaptureStderr();
        Log::Info("an info line");
        Log::Error("an error line");
        const std::string captured = ::testing::internal::GetCapturedStderr();

        // Comparing the search result with the flag covers both directions: a line that must
        // appear and one that must not.
        EXPECT_EQ(captured.find("an info line") != std::string::npos, c.infoOnStandardError) << captured;
        EXPECT_EQ(captured.find("an error line") != std::string::npos, c.errorOnStandardError) << captured;
    }
}

}  // namespace
}  // namespace engine
