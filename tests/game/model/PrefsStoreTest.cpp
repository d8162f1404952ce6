/*
 * Checks the typed accessors of PrefsStore against a real key-value file in a scratch directory.
 * The fixture opens a store and hands it to the engine; from then on the static PrefsStore calls
 * work on that same store, so a test can write through one side and inspect the raw value through
 * the other. Tests of persistence flush and then restart, which drops whatever had not reached the
 * file. The rest plant raw values in the store and follow how missing, unreadable or out-of-range
 * ones turn into defaults, log entries and a copy kept under the key with .bad appended.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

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
        // The log memory is shared between tests, and several of them search it, so entries of an
        // earlier test must be gone first.
        engine::Log::ClearMemory();
        ASSERT_TRUE(m_Store.Open(SaveFile()));
        m_Engine.SetStore(&m_Store);
    }

    std::filesystem::path SaveFile() const { return m_Scratch / "save.db"; }

    // As if the process were killed and started again: only what reached the file survives.
    void Restart() {
        // Abandon stands for the kill, so a value that should survive needs PrefsStore::Flush
        // before this call.
        m_Store.Abandon();
        ASSERT_TRUE(m_Store.Open(SaveFile()));
    }

    // Members are destroyed in reverse order: the engine, which was given a pointer to the store,
    // goes first, then the store, and the directory that holds the open file goes last. Keep the
    // order when adding members.
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

// Each text must come back character for character. 1.50 and 0.00 are there for their trailing
// zeros, which a comparison by value alone would not miss.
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
        // The raw entry is read as a string, which shows that decimals are stored as text and not
        // as a floating-point number, where the long values would lose digits.
        EXPECT_EQ(m_Store.GetString(key), texts[i]);
        // The default 7 equals none of the texts, so a read that fell back to it would fail the
        // next checks.
        const Decimal value = PrefsStore::GetDecimal(key, Decimal(7));
        EXPECT_EQ(value.ToString(), texts[i]);
        // The scale is the number of digits after the point, 2 for 1.50, and has to survive along
        // with the value.
        EXPECT_EQ(value.Scale(), Decimal::Parse(texts[i]).Scale());
    }
}

// The 750 milliseconds are cut off, not rounded: 23:59:07.750 is stored as 23:59:07, where
// rounding would give 23:59:08. Reading it back therefore yields the whole second and not the
// value that was set.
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
    // The default is the opposite of the stored value in both reads, so the answer can only come
    // from the store.
    EXPECT_TRUE(PrefsStore::GetBool("on", false));
    EXPECT_FALSE(PrefsStore::GetBool("off", true));

    // Reading a flag does not trim, ignore case or accept other words for yes. The default passed
    // below is true, so the false result shows that a present but odd text counts as false and
    // does not fall back to the default.
    for (const std::string text : {"True", "TRUE", " true", "true ", "1", "yes", ""}) {
        SCOPED_TRACE("'" + text + "'");
        m_Store.SetString("flag", text);
        EXPECT_FALSE(PrefsStore::GetBool("flag", true));
    }
}

// The default {99} equals none of the lists, so a fallback would be noticed, for the empty list as
// well. INT_MIN and INT_MAX show that the whole int range passes through the text and back.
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
    // With no default given, an absent integer reads as 0.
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
    // A missing key is a normal state, as on a first run, so unlike a malformed value it leaves no
    // log entry.
    EXPECT_FALSE(engine::Log::Contains("none"));
}

// Three things have to happen for an unreadable value: the caller gets its default, the key is
// named in the log, and the original text is copied to the .bad key.
TEST_F(PrefsStoreTest, MalformedStoredValueIsLoggedAndReadAsTheDefault) {
    // Each reader returns true when it produced its default.
    const std::function<bool(const std::string&)> decimalDefault = [](const std::string& key) {
        return PrefsStore::GetDecimal(key, Decimal::Parse("-1.5")).ToString() == "-1.5";
    };
    const std::function<bool(const std::string&)> dateDefault = [](const std::string& key) {
        return PrefsStore::GetDateTime(key, DateTime::FromCivil(2001, 2, 3)) ==
               DateTime::FromCivil(2001, 2, 3);
    };
    struct Case {
        std::string text;
        // Points at one of the two local readers above, which must outlive the case list.
        const std::function<bool(const std::string&)>* readsDefault;
    };
    // The decimal texts rule out trailing letters, thousands separators and exponents. The date
    // texts rule out a month 13, a date without its time part and plain words.
    const std::vector<Case> cases = {
        {"12a", &decimalDefault},    {"1,000.5", &decimalDefault},          {"", &decimalDefault},
        {"1e5", &decimalDefault},    {"2024-13-01 00:00:00", &dateDefault}, {"2024-05-03", &dateDefault},
        {"yesterday", &dateDefault},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("'" + cases[i].text + "'");
        // The log is not cleared between cases, so each key has to be unique in it. The index does
        // that, and the closing underscore keeps a key such as broken_key_1_ from also matching an
        // entry about index 10.
        const std::string key = "broken_key_" + std::to_string(i) + "_";
        m_Store.SetString(key, cases[i].text);
        EXPECT_TRUE((*cases[i].readsDefault)(key));
        EXPECT_TRUE(engine::Log::Contains(key));
        EXPECT_EQ(m_Store.GetString(key + ".bad"), cases[i].text) << "the original text is kept";
    }

    // A number where text was expected is as unreadable.
    m_Store.SetInt("m_Gold", 5);
    // The copy under .bad is not checked here, only the default and the log entry.
    EXPECT_TRUE(decimalDefault("m_Gold"));
    EXPECT_TRUE(engine::Log::Contains("m_Gold"));
}

// One bad entry does not cost the whole list: the good ones are kept in order, duplicates
// included, and the default {-9} is never returned for these texts. What happens to the bad entry
// depends on the last argument of GetIntList.
TEST_F(PrefsStoreTest, ListsKeepEveryEntryThatParses) {
    struct Case {
        std::string text;
        std::vector<int> dropped;  // bad entries left out
        std::vector<int> emptied;  // bad entries as 0
        bool malformed;
    };
    // Read with the range 0 to 40. In "5,5,7,x,0" the x is dropped, giving 5,5,7,0, or replaced,
    // giving 5,5,7,0,0. In "3,41,-1,40" both 41 and -1 are bad because of the range, while 40 is
    // still allowed. A doubled or trailing comma makes an empty entry, which is bad too, and a
    // number too large for an int is bad rather than clamped. Blanks around a number do no harm.
    const std::vector<Case> cases = {
        {"1,2,3", {1, 2, 3}, {1, 2, 3}, false}, {"", {}, {}, false},
        {"1, 2 ", {1, 2}, {1, 2}, false},       {"5,5,7,x,0", {5, 5, 7, 0}, {5, 5, 7, 0, 0}, true},
        {"1,,2", {1, 2}, {1, 0, 2}, true},      {"1,", {1}, {1, 0}, true},
        {"99999999999,4", {4}, {0, 4}, true},   {"3,41,-1,40", {3, 40}, {3, 0, 0, 40}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("'" + cases[i].text + "'");
        const std::string key = "list" + std::to_string(i);
        m_Store.SetString(key, cases[i].text);
        // Planting the text is done, so whatever the log holds after this comes from the two reads
        // below.
        engine::Log::ClearMemory();
        EXPECT_EQ(PrefsStore::GetIntList(key, {-9}, {0, 40}), cases[i].dropped);
        // With a replacement value the entries keep their positions, which matters to a caller
        // that reads the list by index. Without it the later entries move up.
        EXPECT_EQ(PrefsStore::GetIntList(key, {-9}, {0, 40}, 0), cases[i].emptied);
        EXPECT_EQ(engine::Log::Contains(key), cases[i].malformed);
        EXPECT_EQ(m_Store.HasKey(key + ".bad"), cases[i].malformed);
    }
}

// Order matters for decimals: the text is trimmed, then a number too large for the type is brought
// to the nearest limit, and only then compared with the lowest allowed value. A huge positive
// amount therefore reads as the maximum, while a huge negative one becomes the minimum and is then
// refused.
TEST_F(PrefsStoreTest, NumbersAreTrimmedSaturatedAndCheckedAgainstTheirRange) {
    struct DecimalCase {
        std::string text;
        std::string read;
        bool malformed;
    };
    const std::vector<DecimalCase> decimals = {
        {" 5000 ", "5000", false},
        {"12.50\r\n", "12.50", false},
        {"99999999999999999999999999999999", "79228162514264337593543950335", false},
        {"-99999999999999999999999999999999", "1000", true},  // below the lowest allowed, 0
        {"-500", "1000", true},
        {"5x", "1000", true},
        {"0", "0", false},
    };
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        SCOPED_TRACE("'" + decimals[i].text + "'");
        const std::string key = "gold" + std::to_string(i);
        m_Store.SetString(key, decimals[i].text);
        // The third argument is the lowest allowed value, here zero; zero itself passes.
        EXPECT_EQ(PrefsStore::GetDecimal(key, Decimal(1000), Decimal()).ToString(), decimals[i].read);
        EXPECT_EQ(m_Store.HasKey(key + ".bad"), decimals[i].malformed);
    }
    // Without a lowest value a negative amount is fine, and a huge one still saturates.
    m_Store.SetString("debt", "-99999999999999999999999999999999");
    EXPECT_EQ(PrefsStore::GetDecimal("debt", Decimal(1)), Decimal::MinValue());

    struct IntCase {
        int stored;
        int read;
    };
    // Both ends belong to the range: 0 and 4 are accepted, -1 and 5 are not. The default 7 lies
    // outside it on purpose, which shows that the default is returned without a range check of its
    // own.
    const PrefsStore::IntRange slots{0, 4};
    for (const IntCase c : {IntCase{0, 0}, IntCase{4, 4}, IntCase{-1, 7}, IntCase{5, 7}, IntCase{INT_MAX, 7},
                            IntCase{INT_MIN, 7}}) {
        SCOPED_TRACE(c.stored);
        m_Store.SetInt("m_Index", c.stored);
        // The same key serves all cases, so a copy left by the previous one would satisfy the
        // check below by itself.
        m_Store.DeleteKey("m_Index.bad");
        EXPECT_EQ(PrefsStore::GetInt("m_Index", 7, slots), c.read);
        EXPECT_EQ(m_Store.HasKey("m_Index.bad"), c.read != c.stored);
    }
    // A key holding another kind than its reader's is as unreadable.
    m_Store.SetString("m_Diamond", "12");
    // The text 12 is not converted although it is all digits: the kind of the stored value has to
    // match the reader.
    EXPECT_EQ(PrefsStore::GetInt("m_Diamond", 3), 3);
    EXPECT_EQ(m_Store.GetString("m_Diamond.bad"), "12");
    m_Store.SetInt("TaskModel_taskIds", 345);
    EXPECT_EQ(PrefsStore::GetString("TaskModel_taskIds", "0,1,2"), "0,1,2");
    // The copy is kept as text whatever the original kind was, so the number 345 is found as a
    // string.
    EXPECT_EQ(m_Store.GetString("TaskModel_taskIds.bad"), "345");
}

// While a RestoreScope is alive, a value that was read as its default because it was unreadable is
// not written back, so building a model cannot destroy the stored text. Readable values and absent
// keys are written as usual: m_Other stays 12 and m_New becomes 7.
TEST_F(PrefsStoreTest, RestoringHoldsBackOnlyWritesOfValuesReadAsTheirDefault) {
    m_Store.SetString("m_Gold", "5x");
    m_Store.SetString("m_Other", "12");
    {
        // The scope lasts to the end of this block; the write of 1200 further down happens after
        // it has ended.
        const PrefsStore::RestoreScope restoring;
        const Decimal gold = PrefsStore::GetDecimal("m_Gold", Decimal(1000));
        PrefsStore::SetDecimal("m_Gold", gold);
        PrefsStore::SetDecimal("m_Other", PrefsStore::GetDecimal("m_Other", Decimal(1)));
        PrefsStore::SetDecimal("m_New", PrefsStore::GetDecimal("m_New", Decimal(7)));
        EXPECT_EQ(m_Store.GetString("m_Gold"), "5x") << "not written back at creation";
    }
    EXPECT_EQ(m_Store.GetString("m_Other"), "12");
    EXPECT_EQ(m_Store.GetString("m_New"), "7");
    EXPECT_EQ(m_Store.GetString("m_Gold.bad"), "5x");
    // Once the game itself changes the value, it is written.
    PrefsStore::SetDecimal("m_Gold", Decimal(1200));
    EXPECT_EQ(m_Store.GetString("m_Gold"), "1200");
    // The later write replaces the value only; the saved copy of the unreadable text stays.
    EXPECT_EQ(m_Store.GetString("m_Gold.bad"), "5x");
}

TEST_F(PrefsStoreTest, ARowTheStoreCouldNotReadIsHeldBackToo) {
    m_Store.SetInt("m_Diamond", 4);
    // The store gives up the file before a second connection writes to it. The diamond count set
    // just above is expected in the file afterwards although no Flush was called.
    m_Store.Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(SaveFile().c_str(), &db), SQLITE_OK);
    // Gold written as a number into a text row.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES('m_Gold', 3, 5000)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the store opens the same file again, so only one connection is in use at a
    // time.
    sqlite3_close(db);
    ASSERT_TRUE(m_Store.Open(SaveFile()));
    {
        const PrefsStore::RestoreScope restoring;
        PrefsStore::SetDecimal("m_Gold", PrefsStore::GetDecimal("m_Gold", Decimal(1000)));
        PrefsStore::SetInt("m_Diamond", PrefsStore::GetInt("m_Diamond", 0));
    }
    PrefsStore::Flush();
    // The store does not report a row it could not read as present. Had the default 1000 been
    // written, the key would exist now.
    EXPECT_FALSE(m_Store.HasKey("m_Gold")) << "the default was written over the stored row";
    EXPECT_EQ(m_Store.GetString("m_Gold.bad"), "5000");
    // The readable neighbour goes through the same read and write-back and keeps its value, so one
    // bad row does not affect the others.
    EXPECT_EQ(m_Store.GetInt("m_Diamond"), 4);
}

TEST_F(PrefsStoreTest, PerDayKeyOfAnEarlierDayStays) {
    const DateTime lateEvening = DateTime::FromCivil(2024, 5, 3, 23, 59, 30);
    // 60 seconds after 23:59:30 is 00:00:30 on 4 May, so the two times are a minute apart but give
    // different keys.
    const DateTime nextMorning = lateEvening.AddSeconds(60);
    EXPECT_EQ(PrefsStore::DayKey(lateEvening, "m_Box_Num"), "2024-05-03m_Box_Num");

    PrefsStore::SetInt(PrefsStore::DayKey(lateEvening, "m_Box_Num"), 3);
    PrefsStore::Flush();
    Restart();
    EXPECT_EQ(PrefsStore::DayKey(nextMorning, "m_Box_Num"), "2024-05-04m_Box_Num");
    // Nothing resets the counter at midnight: the new date simply makes a key that is not stored
    // yet, which reads as 0. The entry of the day before remains under its own key.
    EXPECT_EQ(PrefsStore::GetInt(PrefsStore::DayKey(nextMorning, "m_Box_Num")), 0);
    EXPECT_EQ(PrefsStore::GetInt("2024-05-03m_Box_Num"), 3);
}

TEST_F(PrefsStoreTest, WritesGoToTheEnginesStore) {
    PrefsStore::SetInt("m_Level", 4);
    PrefsStore::SetFloat("m_Volume", 0.75f);
    PrefsStore::SetString("m_Name", "armory");
    // Read from the store directly and without a flush, so a write has to be visible there at
    // once.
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
