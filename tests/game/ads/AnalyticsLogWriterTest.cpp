/*
 * Checks that game events sent through the dispatcher end up as lines of JSON in the analytics
 * file, in the order sent, and that nothing is written while the setting is off. The setting has
 * to be in place before StartService, either set in code or given in ads.json. Lines reads the
 * file without stepping a frame, so a line must be on disk by the time Notify returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/ads/AnalyticsLogWriter.h"
#include "game/core/EventArgs.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

class AnalyticsLogWriterTest : public test::AdTestWorld {
protected:
    std::filesystem::path File() const { return m_Scratch / AdService::kAnalyticsFileName; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(File());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void SendLogEvents() {
        VideoLogArgs video;
        video.showType = 3;
        video.obj = 6;
        Dispatcher::Instance().Notify(EventName::VideoLog, &video);
        StoreArgs purchase;
        purchase.shopId = 100;
        // As a double, 2.99f is about 2.9900000095. The expected line has 2.99, so the writer must
        // format the amount with fewer digits.
        purchase.amount = 2.99f;
        Dispatcher::Instance().Notify(EventName::ShopLog, &purchase);
        LoginArgs login;
        login.loginType = LoginType::TaskReward;
        // The quotes inside the text must come out escaped, or the line would no longer be valid
        // JSON.
        login.str = "task \"7\"";
        Dispatcher::Instance().Notify(EventName::LOGIN, &login);
        Dispatcher::Instance().Notify(EventName::Report);
    }
};

TEST_F(AnalyticsLogWriterTest, WritesOneLinePerLogEventWhenSwitchedOn) {
    AdSettings::Main().SetAnalyticsLog(true);
    StartService();
    SendLogEvents();
    // The manual clock stands still, so the lines share one time. The login type is written as its
    // number, 14, and Report, sent without arguments, has just its name and time.
    EXPECT_EQ(
        Lines(),
        (std::vector<std::string>{
            R"({"event":"VideoLog","time":"2024-05-01 10:00:00","showType":3,"obj":6})",
            R"({"event":"ShopLog","time":"2024-05-01 10:00:00","shopId":100,"amount":2.99})",
            R"({"event":"LOGIN","time":"2024-05-01 10:00:00","loginType":14,"timer":0,"str":"task \"7\""})",
            R"({"event":"Report","time":"2024-05-01 10:00:00"})",
        }));
}

TEST_F(AnalyticsLogWriterTest, WritesNothingByDefault) {
    StartService();
    SendLogEvents();
    // While switched off, not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(AnalyticsLogWriterTest, SwitchedOnInTheSettingsFileAndAppendsAcrossRuns) {
    std::ofstream(m_Scratch / "ads.json") << R"({"analyticsLog": true})";
    // Stands for an earlier run. The new event must become the second line, so the writer has to
    // append and not truncate.
    std::ofstream(File()) << "{\"event\":\"Report\",\"time\":\"2024-04-30 09:00:00\"}\n";
    StartService();
    Dispatcher::Instance().Notify(EventName::Report);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], R"({"event":"Report","time":"2024-05-01 10:00:00"})");
}

}  // namespace
}  // namespace armory
