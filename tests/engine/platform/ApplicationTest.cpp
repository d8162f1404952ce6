/*
 * Checks two services of Application: a device id kept in a file of the data directory, and the
 * opening of web addresses. The id tests compare what the object returns with what the file holds,
 * over several objects and directories. The address tests first replace the opener with a
 * recording function, then run the real launcher against a PATH they control. Failures are also
 * looked for in the log's memory, which the tests share and clear before use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace engine {
namespace {

// Returns the whole text with its line ends. A file that can't be opened gives an empty string,
// which lets the launcher test poll before the file exists.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class ApplicationTest : public ::testing::Test {
protected:
    // The log's memory is static, so a message left by an earlier test could satisfy a Contains
    // check here.
    void SetUp() override { Log::ClearMemory(); }

    test::ScratchDirectory m_Scratch;
};

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKept) {
    Application first;
    first.SetDataDirectory(m_Scratch.Path());
    const std::string id = first.DeviceId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(first.DeviceId(), id);
    EXPECT_EQ(ReadFile(m_Scratch / "device-id"), id + "\n");

    // A second object has nothing in memory, so an equal id must come from the file.
    Application nextRun;
    nextRun.SetDataDirectory(m_Scratch.Path());
    EXPECT_EQ(nextRun.DeviceId(), id);

    test::ScratchDirectory otherDevice;
    // The same object is pointed at another folder after it has handed out an id; it must not keep
    // answering with the old one.
    nextRun.SetDataDirectory(otherDevice.Path());
    const std::string otherId = nextRun.DeviceId();
    EXPECT_TRUE(IsHexId(otherId)) << otherId;
    EXPECT_NE(otherId, id);
}

TEST_F(ApplicationTest, UnreadableDeviceIdIsReplaced) {
    std::ofstream(m_Scratch / "device-id") << "not an id\n";
    Application application;
    application.SetDataDirectory(m_Scratch.Path());

    const std::string id = application.DeviceId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(ReadFile(m_Scratch / "device-id"), id + "\n");
    // The replacement is logged, so a lost id leaves a trace.
    EXPECT_TRUE(Log::Contains("device id"));
}

TEST_F(ApplicationTest, DeviceIdWithoutDataDirectoryLastsForTheRun) {
    Application application;
    const std::string id = application.DeviceId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(application.DeviceId(), id);
}

// An address needs http or https in either case, two slashes and a host; a port must be numeric.
// Spaces and control characters are refused anywhere, even at the ends, rather than trimmed.
TEST_F(ApplicationTest, OnlyPlainWebAddressesAreOpened) {
    const char* accepted[] = {
        "https://example.com",
        "http://example.com/path?q=1&r=2#part",
        "HTTPS://EXAMPLE.COM/",
        "https://user@example.com:8443/x",
        "http://[::1]:8080/",
        "https://例子.测试/路径",
        "https://example.com?only=query",
    };
    const char* refused[] = {
        "",
        "example.com",
        "//example.com",
        "https:example.com",
        "ftp://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "https://",
        "https:///path",
        "http://:80/",
        "http://user@/",
        "http://example.com:8o/",
        "http://[::1/",
        "https://exa mple.com",
        "https://example.com/\n",
        "https://example.com/\tx",
        "https://example.com/\x7f",
        " https://example.com",
    };
    std::vector<std::string> opened;
    Application application;
    application.SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    for (const char* url : accepted) {
        opened.clear();
        EXPECT_TRUE(application.OpenURL(url)) << url;
        // The opener is called once and gets the address unchanged, capitals and non-ASCII letters
        // included.
        EXPECT_EQ(opened, std::vector<std::string>{url});
    }
    for (const char* url : refused) {
        opened.clear();
        // Cleared for each address, so the message found below belongs to this one.
        Log::ClearMemory();
        EXPECT_FALSE(application.OpenURL(url)) << url;
        EXPECT_TRUE(opened.empty()) << url;
        EXPECT_TRUE(Log::Contains("Refused")) << url;
    }

    // For an accepted address the opener's own result is passed on.
    application.SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(application.OpenURL("https://example.com"));
}

// The real launcher, with a stand-in xdg-open on PATH that records its argument instead of
// starting a browser.
TEST_F(ApplicationTest, LauncherStartsXdgOpenWithTheAddress) {
    const std::filesystem::path bin = m_Scratch / "bin";
    const std::filesystem::path record = m_Scratch / "opened.txt";
    std::filesystem::create_directories(bin);
    // The script writes its first argument without a newline, so the file can be compared directly
    // with the address.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << "'\n";
    ASSERT_EQ(chmod((bin / "xdg-open").c_str(), 0755), 0);
    test::ScopedEnvironmentVariable path("PATH", bin.string());

    Application application;
    // A shell would treat the ampersand and quotes as syntax; they arrive intact only if the
    // address is passed as one plain argument.
    const std::string url = "https://example.com/a?b=c&d='e'";
    ASSERT_TRUE(application.OpenURL(url));
    // The script may finish after OpenURL has returned, so the file is polled for up to 10
    // seconds. Comparing the full text also waits out a half-written file.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadFile(record) != url && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadFile(record), url);
}

TEST_F(ApplicationTest, LauncherReportsAMissingXdgOpen) {
    // The scratch folder is empty and is the whole PATH, so the lookup finds no program.
    test::ScopedEnvironmentVariable path("PATH", m_Scratch.Path().string());
    Application application;
    EXPECT_FALSE(application.OpenURL("https://example.com"));
    EXPECT_TRUE(Log::Contains("xdg-open"));
}

}  // namespace
}  // namespace engine
