/*
 * Checks how the ad settings take their values from ads.json: well-formed values replace the
 * built-in ones, bad ones are named in the log and change nothing, and a file that does not parse
 * is dropped whole. Load writes the text into the scratch directory and has AdSettings read it
 * back. The result is false when something in the file was refused, while having no file at all
 * counts as success.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/ads/AdSettings.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

class AdSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are one instance for the whole process, so values set by an earlier test
        // would leak in here without the reset.
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    bool Load(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadFile opens the file. Binary mode keeps line breaks as written.
        std::ofstream(File(), std::ios::binary) << text;
        return AdSettings::Main().LoadFile(File());
    }
    std::filesystem::path File() const { return m_Scratch / AdSettings::kFileName; }

    engine::test::ScratchDirectory m_Scratch;
};

TEST_F(AdSettingsTest, BuiltInValuesHaveTheShapesTheSdksNeed) {
    const AdSettings& s = AdSettings::Main();
    EXPECT_TRUE(AdSettings::IsMediationSdkKey(s.MediationSdkKey()));
    EXPECT_TRUE(AdSettings::IsAttributionDevKey(s.AttributionDevKey()));
    EXPECT_TRUE(AdSettings::IsSecondAttributionApiKey(s.SecondAttributionApiKey()));
    // These two have to be refused, so the shape checks must look at more than whether a value is
    // there.
    EXPECT_FALSE(AdSettings::IsSecondAttributionApiKey("un2ym1jrjnt41h3iymsp3uyjgzk72uez"));
    EXPECT_FALSE(AdSettings::IsAttributionDevKey("xgQA6TCvY4dhKMlRdZQ9Q-"));
    EXPECT_EQ(s.FillRate(), 1.0);
    EXPECT_FLOAT_EQ(s.LoadSeconds(), 0.5f);
    EXPECT_FLOAT_EQ(s.AdCountdownSeconds(), 5.0f);
    EXPECT_FALSE(s.AnalyticsLog());
}

// Running without a file is a normal case, so it must not leave even a warning in the log.
TEST_F(AdSettingsTest, MissingFileKeepsTheBuiltInValues) {
    const std::string key = AdSettings::Main().MediationSdkKey();
    EXPECT_TRUE(AdSettings::Main().LoadFile(File()));
    EXPECT_EQ(AdSettings::Main().MediationSdkKey(), key);
    EXPECT_TRUE(engine::Log::Recent(10).empty());
}

TEST_F(AdSettingsTest, FileReplacesTheValuesItGives) {
    const std::string key(86, 'k');
    EXPECT_TRUE(Load(R"({
        "mediationSdkKey": ")" +
                     key + R"(",
        "RewardedID": "ca-app-pub-1111111111111111\/2222222222",
        "privacyPolicyUrl": "https://example.org/privacy",
        "fillRate": 0.25, "loadSeconds": 2, "adCountdownSeconds": 0,
        "analyticsLog": true
    })"));
    const AdSettings& s = AdSettings::Main();
    EXPECT_EQ(s.MediationSdkKey(), key);
    // The file spells the slash as \/, which the raw string passes on unchanged. It is a JSON
    // escape, and the parser has to turn it into a plain slash.
    EXPECT_EQ(s.RewardedID(), "ca-app-pub-1111111111111111/2222222222");
    EXPECT_EQ(s.PrivacyPolicyUrl(), "https://example.org/privacy");
    EXPECT_EQ(s.FillRate(), 0.25);
    EXPECT_FLOAT_EQ(s.LoadSeconds(), 2.0f);
    // Zero is a valid countdown and must not be taken for a value that was left out.
    EXPECT_FLOAT_EQ(s.AdCountdownSeconds(), 0.0f);
    EXPECT_TRUE(s.AnalyticsLog());
}

TEST_F(AdSettingsTest, BadValuesAreNamedNotShownAndKeepTheirValues) {
    const std::string builtInKey = AdSettings::Main().MediationSdkKey();
    const std::string badKey = "SHORTsecretKEY123";
    // Each entry is wrong in its own way: a key of the wrong shape, a rate above 1, an unknown
    // name, text where a bool belongs and an empty identifier. One bad entry must not stop the
    // others from being reported.
    EXPECT_FALSE(Load(R"({"mediationSdkKey": ")" + badKey + R"(", "fillRate": 1.5, "loadSecs": 1,
                         "analyticsLog": "yes", "mediationOpenID": ""})"));
    EXPECT_EQ(AdSettings::Main().MediationSdkKey(), builtInKey);
    EXPECT_EQ(AdSettings::Main().FillRate(), 1.0);
    for (const char* name :
         {"\"mediationSdkKey\"", "\"fillRate\"", "\"loadSecs\"", "\"analyticsLog\"", "\"mediationOpenID\""})
        EXPECT_TRUE(engine::Log::Contains(name)) << name;
    EXPECT_FALSE(engine::Log::Contains(badKey));
}

TEST_F(AdSettingsTest, BrokenFileReportsOnlyWhereItBroke) {
    const std::string key(86, 'Q');
    EXPECT_FALSE(Load("{\n  \"mediationSdkKey\": \"" + key + "\",\n  \"fillRate\": 0.5,\n  oops\n}"));
    EXPECT_TRUE(engine::Log::Contains("ads.json: expected '\"' at line 4, column 3"))
        << engine::Log::Recent(1).front();
    EXPECT_FALSE(engine::Log::Contains(key));
    EXPECT_EQ(AdSettings::Main().FillRate(), 1.0) << "nothing of a broken file is used";
}

// The setters clamp where the file loader refuses: SetFillRate(3.0) gives 1, while a fillRate of
// 1.5 in the file leaves the old value in place.
TEST_F(AdSettingsTest, RuntimeChangesStayInRange) {
    AdSettings& s = AdSettings::Main();
    s.SetFillRate(-1.0);
    EXPECT_EQ(s.FillRate(), 0.0);
    s.SetFillRate(3.0);
    EXPECT_EQ(s.FillRate(), 1.0);
    s.SetLoadSeconds(-2.0f);
    EXPECT_EQ(s.LoadSeconds(), 0.0f);
}

}  // namespace
}  // namespace armory
