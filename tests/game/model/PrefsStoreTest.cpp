#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/model/PrefsStore.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using engine::DateTime;

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearMemory();
        ASSERT_TRUE(m_Store.Open(SaveFile()));
        m_Engine.SetStore(&m_Store);
    }

    std::filesystem::path SaveFile() const { return m_Scratch / "save.db"; }

    // As if the process were killed and started again: only what reached the file survives.
    void Restart() {
        m_Store.Abandon();
        ASSERT_TRUE(m_Store.Open(SaveFile()));
    }

    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(PrefsStoreTest, DecimalKeepsEveryDigitAndItsScale) {
    const std::vector<std::string> texts = {
        "79228162514264337593543950335",
        "-7922816251426433759354395033.5",
        "0.0000000000000000000000000001",
        "1234567890.1234567890",
        "1.50",
        "0.00",
        "-42",
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        PrefsStore::SetDecimal("gold" + std::to_string(i), Decimal::Parse(texts[i]));
    PrefsStore::Flush();
    Restart();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        const std::string key = "gold" + std::to_string(i);
        EXPECT_EQ(m_Store.GetString(key), texts[i]);
        const Decimal value = PrefsStore::GetDecimal(key, Decimal(7));
        EXPECT_EQ(value.ToString(), texts[i]);
        EXPECT_EQ(value.Scale(), Decimal::Parse(texts[i]).Scale());
    }
}

TEST_F(PrefsStoreTest, DateTimeStoresLocalTextInWholeSeconds) {
    PrefsStore::SetDateTime("m_LastTime", DateTime::FromCivil(2024, 5, 3, 23, 59, 7, 750));
    PrefsStore::Flush();
    Restart();
    EXPECT_EQ(m_Store.GetString("m_LastTime"), "2024-05-03 23:59:07");
    EXPECT_EQ(PrefsStore::GetDateTime("m_LastTime"), DateTime::FromCivil(2024, 5, 3, 23, 59, 7));
}

TEST_F(PrefsStoreTest, BoolIsTrueOnlyForExactlyTrue) {
    PrefsStore::SetBool("on", true);
    PrefsStore::SetBool("off", false);
    EXPECT_EQ(m_Store.GetString("on"), "true");
    EXPECT_EQ(m_Store.GetString("off"), "false");
    EXPECT_TRUE(PrefsStore::GetBool("on", false));
    EXPECT_FALSE(PrefsStore::GetBool("off", true));

    for (const std::string text : {"True", "TRUE", " true", "true ", "1", "yes", ""}) {
        SCOPED_TRACE("'" + text + "'");
        m_Store.SetString("flag", text);
        EXPECT_FALSE(PrefsStore::GetBool("flag", true));
    }
}

TEST_F(PrefsStoreTest, IntListJoinsWithCommasWithoutBlanks) {
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{}, ""}, {{7}, "7"}, {{1, -2, 30}, "1,-2,30"}, {{INT_MIN, 0, INT_MAX}, "-2147483648,0,2147483647"}};
    for (const auto& [list, text] : cases) {
        SCOPED_TRACE("'" + text + "'");
        PrefsStore::SetIntList("m_IdleWeaponIDs", list);
        EXPECT_EQ(m_Store.GetString("m_IdleWeaponIDs"), text);
        EXPECT_EQ(PrefsStore::GetIntList("m_IdleWeaponIDs", {99}), list);
    }
}

TEST_F(PrefsStoreTest, AbsentKeysReadAsTheDefault) {
    EXPECT_EQ(PrefsStore::GetInt("none"), 0);
    EXPECT_EQ(PrefsStore::GetInt("none", 7), 7);
    EXPECT_EQ(PrefsStore::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PrefsStore::GetString("none", "dflt"), "dflt");
    EXPECT_TRUE(PrefsStore::GetBool("none", true));
    EXPECT_EQ(PrefsStore::GetDecimal("none", Decimal::Parse("3.25")).ToString(), "3.25");
    EXPECT_EQ(PrefsStore::GetDateTime("none", DateTime::FromCivil(2020, 1, 2)),
              DateTime::FromCivil(2020, 1, 2));
    EXPECT_EQ(PrefsStore::GetIntList("none", {4, 5}), (std::vector<int>{4, 5}));
    EXPECT_FALSE(PrefsStore::HasKey("none"));
    EXPECT_FALSE(engine::Log::Contains("none"));
}

TEST_F(PrefsStoreTest, MalformedStoredValueIsLoggedAndReadAsTheDefault) {
    // Each reader returns true when it produced its default.
    const std::function<bool(const std::string&)> decimalDefault = [](const std::string& key) {
        return PrefsStore::GetDecimal(key, Decimal::Parse("-1.5")).ToString() == "-1.5";
    };
    const std::function<bool(const std::string&)> dateDefault = [](const std::string& key) {
        return PrefsStore::GetDateTime(key, DateTime::FromCivil(2001, 2, 3)) ==
               DateTime::FromCivil(2001, 2, 3);
    };
    const std::function<bool(const std::string&)> listDefault = [](const std::string& key) {
        return PrefsStore::GetIntList(key, {-9}) == std::vector<int>{-9};
    };
    struct Case {
        std::string text;
        const std::function<bool(const std::string&)>* readsDefault;
    };
    const std::vector<Case> cases = {
        {"12a", &decimalDefault},
        {"1,000.5", &decimalDefault},
        {"", &decimalDefault},
        {"1e5", &decimalDefault},
        {"2024-13-01 00:00:00", &dateDefault},
        {"2024-05-03", &dateDefault},
        {"yesterday", &dateDefault},
        {"1,,2", &listDefault},
        {"1, 2", &listDefault},
        {"1,", &listDefault},
        {",", &listDefault},
        {"x", &listDefault},
        {"99999999999", &listDefault},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("'" + cases[i].text + "'");
        const std::string key = "broken_key_" + std::to_string(i) + "_";
        m_Store.SetString(key, cases[i].text);
        EXPECT_TRUE((*cases[i].readsDefault)(key));
        EXPECT_TRUE(engine::Log::Contains(key));
    }

    // A number where text was expected is as unreadable.
    m_Store.SetInt("m_Gold", 5);
    EXPECT_TRUE(decimalDefault("m_Gold"));
    EXPECT_TRUE(engine::Log::Contains("m_Gold"));
}

TEST_F(PrefsStoreTest, PerDayKeyOfAnEarlierDayStays) {
    const DateTime lateEvening = DateTime::FromCivil(2024, 5, 3, 23, 59, 30);
    const DateTime nextMorning = lateEvening.AddSeconds(60);
    EXPECT_EQ(PrefsStore::DayKey(lateEvening, "m_Box_Num"), "2024-05-03m_Box_Num");

    PrefsStore::SetInt(PrefsStore::DayKey(lateEvening, "m_Box_Num"), 3);
    PrefsStore::Flush();
    Restart();
    EXPECT_EQ(PrefsStore::DayKey(nextMorning, "m_Box_Num"), "2024-05-04m_Box_Num");
    EXPECT_EQ(PrefsStore::GetInt(PrefsStore::DayKey(nextMorning, "m_Box_Num")), 0);
    EXPECT_EQ(PrefsStore::GetInt("2024-05-03m_Box_Num"), 3);
}

TEST_F(PrefsStoreTest, WritesGoToTheEnginesStore) {
    PrefsStore::SetInt("m_Level", 4);
    PrefsStore::SetFloat("m_Volume", 0.75f);
    PrefsStore::SetString("m_Name", "armory");
    EXPECT_EQ(m_Store.GetInt("m_Level"), 4);
    EXPECT_EQ(PrefsStore::GetFloat("m_Volume"), 0.75f);
    EXPECT_EQ(PrefsStore::GetString("m_Name"), "armory");

    PrefsStore::DeleteKey("m_Level");
    EXPECT_FALSE(m_Store.HasKey("m_Level"));
    EXPECT_TRUE(PrefsStore::HasKey("m_Name"));
    PrefsStore::DeleteAll();
    EXPECT_TRUE(m_Store.Entries().empty());
}

}  // namespace
}  // namespace armory
