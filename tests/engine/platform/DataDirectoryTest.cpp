/*
 * Checks how the data folder is chosen from an override, XDG_DATA_HOME and HOME, in that order,
 * and that it is created. The variables and folders are temporary, so the user's own are left
 * alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace engine {
namespace {

TEST(DataDirectoryTest, ResolvesAndCreatesTheFolder) {
    test::ScratchDirectory scratch;
    const std::string home = (scratch / "home").string();
    const std::string dataHome = (scratch / "xdg").string();
    struct Case {
        const char* name;
        std::optional<std::string> overrideDir;
        std::optional<std::string> xdgDataHome;
        std::filesystem::path expected;
    };
    // An empty XDG_DATA_HOME counts as unset, so both fall back to HOME. The override is used as
    // it stands, without the armory subfolder.
    const Case cases[] = {
        {"override wins", (scratch / "custom/dir").string(), dataHome, scratch / "custom/dir"},
        {"XDG_DATA_HOME", std::nullopt, dataHome, scratch / "xdg/armory"},
        {"empty XDG_DATA_HOME", std::nullopt, "", scratch / "home/.local/share/armory"},
        {"no XDG_DATA_HOME", std::nullopt, std::nullopt, scratch / "home/.local/share/armory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case and restored at the end of the pass, so no case sees the values
        // of another.
        test::ScopedEnvironmentVariable homeVariable("HOME", home);
        test::ScopedEnvironmentVariable dataHomeVariable("XDG_DATA_HOME", c.xdgDataHome);
        const std::filesystem::path resolved = DataDirectory::Resolve(c.overrideDir);
        EXPECT_EQ(resolved, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST(DataDirectoryTest, UncreatableFolderIsReportedNotThrown) {
    test::ScratchDirectory scratch;
    // A regular file stands where a parent folder is needed, so creation fails whatever the user's
    // rights. Resolve still returns the wanted path and logs it.
    std::ofstream(scratch / "file") << "x";
    Log::ClearMemory();

    const std::filesystem::path wanted = scratch / "file/armory";
    EXPECT_EQ(DataDirectory::Resolve(wanted.string()), wanted);
    EXPECT_TRUE(Log::Contains(wanted.string()));
}

}  // namespace
}  // namespace engine
