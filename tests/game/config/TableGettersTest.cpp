/*
 * Checks the table classes by writing small tables into a test asset root and reading them back.
 * Most tests hand a list of column names and getter pointers to one shared helper, which invents a
 * value for each column, writes two records and compares what the getters return. The others feed
 * hand-written records to the parsing rules beneath: quotes, decimals, blanks and leading zeros.
 * In each test the folder comes first, then the file, then the table object that is constructed
 * from the file's name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/config/ActorData.h"
#include "game/config/CSLevelData.h"
#include "game/config/GunData.h"
#include "game/config/LevelConfigData.h"
#include "game/config/ProductData.h"
#include "game/config/TaskConfig.h"
#include "game/config/WeaponData.h"
#include "game/config/ZhuanPanConfig.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

// The columns of one table class, each with the getter that should read it.
template <class Table>
struct Columns {
    // The empty defaults let a test name just the kinds of column its table has; the loops of the
    // helper then skip the rest.
    std::vector<std::pair<std::string, int (Table::*)(const std::string&) const>> ints = {};
    std::vector<std::pair<std::string, float (Table::*)(const std::string&) const>> floats = {};
    std::vector<std::pair<std::string, std::string (Table::*)(const std::string&) const>> texts = {};
    // Quoted texts that must hold a decimal number.
    std::vector<std::pair<std::string, std::string (Table::*)(const std::string&) const>> decimals = {};
};

// Two records whose every value differs, so a getter wired to the wrong column or record shows.
// Numbers carry the '\r' of a file saved on Windows; text columns are written as the tool writes them.
template <class Table>
void ExpectEachGetterReadsItsOwnColumn(const std::string& fileName, const Columns<Table>& columns) {
    // Column 3 of record 2 gives 2003. The index starts again at 0 in each list, so the first int
    // and the first float column share the whole number 1000 and differ by the fraction that
    // floatText adds.
    const auto intValue = [](int record, std::size_t column) {
        return record * 1000 + static_cast<int>(column);
    };
    // Column 2 of record 1 gives 1002.25. A getter that cut the number to an int would lose the
    // fraction, and a quarter is exact in binary, so rounding does not blur the comparison.
    const auto floatText = [&](int record, std::size_t column) {
        return std::to_string(intValue(record, column)) + ".25";
    };
    // Column 2 of record 1 gives "r1 c2". The blank inside shows whether a text is cut at the
    // first space.
    const auto text = [](int record, std::size_t column) {
        return "r" + std::to_string(record) + " c" + std::to_string(column);
    };

    // The columns are written grouped by kind, so the getters have to find them by name and not by
    // a position in the real table.
    std::string table;
    for (const int record : {1, 2}) {
        table += "[" + std::to_string(record) + "]\n";
        for (std::size_t i = 0; i < columns.ints.size(); ++i) {
            table += columns.ints[i].first + "=" + std::to_string(intValue(record, i)) + "\r\n";
        }
        for (std::size_t i = 0; i < columns.floats.size(); ++i) {
            table += columns.floats[i].first + "=" + floatText(record, i) + "\r\n";
        }
        for (std::size_t i = 0; i < columns.texts.size(); ++i) {
            table += columns.texts[i].first + "=\"" + text(record, i) + "\"\n";
        }
        for (std::size_t i = 0; i < columns.decimals.size(); ++i) {
            table += columns.decimals[i].first + "=\"" + floatText(record, i) + "\"\n";
        }
    }
    const test::TestDataFolder folder;
    // The file has to be written before Table is constructed from its name below.
    folder.WriteTable(fileName, table);

    const Table data(fileName);
    // An assertion that stops here keeps the getters from being asked for records that were not
    // read. It leaves only this helper, which must therefore return void.
    ASSERT_EQ(data.GetDataNum(), 2);
    for (const int record : {1, 2}) {
        const std::string key = std::to_string(record);
        for (std::size_t i = 0; i < columns.ints.size(); ++i) {
            // The pointer to member is called on data with the record's header as key. The
            // streamed column name tells which getter failed, since the loop shares one source
            // line.
            EXPECT_EQ((data.*columns.ints[i].second)(key), intValue(record, i)) << columns.ints[i].first;
        }
        for (std::size_t i = 0; i < columns.floats.size(); ++i) {
            // Allows the few last-place units of difference that parsing a float may bring;
            // neighbouring columns differ by a whole 1, so a mix-up still shows.
            EXPECT_FLOAT_EQ((data.*columns.floats[i].second)(key),
                            static_cast<float>(intValue(record, i)) + 0.25f)
                << columns.floats[i].first;
        }
        for (std::size_t i = 0; i < columns.texts.size(); ++i) {
            EXPECT_EQ((data.*columns.texts[i].second)(key), text(record, i)) << columns.texts[i].first;
        }
        for (std::size_t i = 0; i < columns.decimals.size(); ++i) {
            // Compared as text, not as a number, so a decimal that was parsed and printed again in
            // another form would fail.
            EXPECT_EQ((data.*columns.decimals[i].second)(key), floatText(record, i))
                << columns.decimals[i].first;
        }
    }
}

TEST(WeaponDataTest, EachGetterReadsItsOwnColumn) {
    using T = WeaponData;
    // T is spelled out because a braced list gives the compiler nothing to deduce Table from. The
    // four gold columns are listed as decimals because their getters return the digits as a
    // string.
    ExpectEachGetterReadsItsOwnColumn<T>(
        "WeaponData.txt",
        {.ints = {{"WeaponLevel", &T::GetWeaponLevel},
                  {"Type", &T::GetType},
                  {"Damage", &T::GetDamage},
                  {"MagazineSize", &T::GetMagazineSize},
                  {"FiringRate", &T::GetFiringRate},
                  {"Accuracy", &T::GetAccuracy},
                  {"Price_Diamond", &T::GetPrice_Diamond},
                  {"Add_Diamond", &T::GetAdd_Diamond},
                  {"Interval", &T::GetInterval},
                  {"ShowDamage", &T::GetShowDamage}},
         .texts = {{"GunID", &T::GetGunID}, {"WeaponName", &T::GetWeaponName}, {"GunModel", &T::GetGunModel}},
         .decimals = {{"SellGold", &T::GetSellGold},
                      {"OutPut_Gold", &T::GetOutPut_Gold},
                      {"Output_Gold_Second", &T::GetOutput_Gold_Second},
                      {"Price_Gold", &T::GetPrice_Gold}}});
}

// Exposes the quoted-text getters every table with text columns uses.
struct QuotedTable : BaseData {
    // InitData runs in the constructor, so a QuotedTable can be queried as soon as it exists, like
    // the table classes above.
    explicit QuotedTable(const std::string& fileName) { InitData(fileName); }
    using BaseData::GetQuoted;
};

// Row i of the list becomes record i with the single column Name. Each record is read as a quoted
// text and as a quoted decimal through calls that report a refusal, and two of them again through
// GetQuoted, which ends the process instead.
TEST(BaseDataQuotedTest, TextColumnsNeedTheirQuotesAndGoldTextsADecimal) {
    struct Case {
        // The raw characters after "Name=", with the quotes where the row has them.
        std::string value;
        std::optional<std::string> text;     // nullopt: refused
        std::optional<std::string> decimal;  // nullopt: refused as a decimal
    };
    // The position of a row is its key, and the checks after the loop use keys 0 and 6, so new
    // rows belong at the end. The 28-digit number is beyond a 64-bit integer and must come back
    // digit for digit. The exponent form 1e5 is a valid text but not a valid decimal.
    const std::vector<Case> cases = {
        {"\"AK\"", "AK", std::nullopt},
        {"\"1000000000000000000000000000\"", "1000000000000000000000000000", "1000000000000000000000000000"},
        {"\"12.5\"", "12.5", "12.5"},
        {"\"\"", "", std::nullopt},
        {"\"12a\"", "12a", std::nullopt},
        {"\"1e5\"", "1e5", std::nullopt},
        // Unquoted, "275" would have become "7".
        {"275", std::nullopt, std::nullopt},
        {"\"275", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    test::TestDataFolder folder;
    std::string table;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        table += "[" + std::to_string(i) + "]\nName=" + cases[i].value + "\n";
    folder.WriteTable("Quoted.txt", table);
    const QuotedTable quoted("Quoted.txt");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].value);
        const std::string key = std::to_string(i);
        const engine::LoadResult<std::string> text = quoted.ReadQuoted(key, "Name");
        // Error() is asked for only after a failed load. Stopping on a mismatch also keeps the
        // code below from reading an optional that holds nothing.
        ASSERT_EQ(text.Ok(), cases[i].text.has_value()) << (text.Ok() ? "" : text.Error());
        if (text.Ok()) {
            EXPECT_EQ(text.Value(), *cases[i].text);
        } else {
            EXPECT_NE(text.Error().find("Quoted.txt:" + std::to_string(2 * i + 2) + ": record '" + key),
                      std::string::npos)
                << text.Error();
        }
        const engine::LoadResult<std::string> decimal = quoted.ReadQuotedDecimal(key, "Name");
        // A text can be accepted above and still be refused here: "12a" is a good quoted text but
        // no decimal.
        ASSERT_EQ(decimal.Ok(), cases[i].decimal.has_value());
        if (decimal.Ok()) {
            EXPECT_EQ(decimal.Value(), *cases[i].decimal);
        }
    }
    EXPECT_EQ(quoted.GetQuoted("0", "Name"), "AK");
    // Row 6 is the unquoted 275. Where ReadQuoted reports the refusal to its caller, GetQuoted
    // ends the process with code 2, so the call runs in a child process.
    EXPECT_EXIT(quoted.GetQuoted("6", "Name"), ::testing::ExitedWithCode(2), "");
}

// GunData keeps ShootTime, FireRate and Stability as floats, while the WeaponData test above reads
// its FiringRate and Accuracy as ints.
TEST(GunDataTest, EachGetterReadsItsOwnColumn) {
    using T = GunData;
    ExpectEachGetterReadsItsOwnColumn<T>("GunData.txt", {.ints = {{"WeaponLevel", &T::GetWeaponLevel},
                                                                  {"Type", &T::GetType},
                                                                  {"Combo", &T::GetCombo},
                                                                  {"Damage", &T::GetDamage},
                                                                  {"Magazine", &T::GetMagazine}},
                                                         .floats = {{"ShootTime", &T::GetShootTime},
                                                                    {"FireRate", &T::GetFireRate},
                                                                    {"Stability", &T::GetStability}},
                                                         .texts = {{"GunID", &T::GetGunID},
                                                                   {"WeaponName", &T::GetWeaponName},
                                                                   {"GunModel", &T::GetGunModel}}});
}

// FireRate has no decimal point and Stability has a blank on each side of its number; both must
// still parse as floats. The shared helper writes neither form.
TEST(GunDataTest, FloatColumnsReadPlainNumbers) {
    const test::TestDataFolder folder;
    folder.WriteTable("GunData.txt",
                      "[1]\nGunID=\"1\"\nWeaponName=\"A\"\nWeaponLevel=1\nGunModel=\"Gun_01\"\nType=1\n"
                      "ShootTime=0.45\nCombo=1\nDamage=25\nMagazine=12\nFireRate=10\nStability= 0.5 \n");
    const GunData guns("GunData.txt");
    EXPECT_FLOAT_EQ(guns.GetShootTime("1"), 0.45f);
    EXPECT_FLOAT_EQ(guns.GetFireRate("1"), 10.0f);
    EXPECT_FLOAT_EQ(guns.GetStability("1"), 0.5f);
}

// IsBoss and TryGun are read as plain ints, so their getters must pass on values such as 1003
// unchanged and not reduce them to 0 or 1.
TEST(LevelConfigDataTest, EachGetterReadsItsOwnColumn) {
    using T = LevelConfigData;
    ExpectEachGetterReadsItsOwnColumn<T>("LevelConfigData.txt",
                                         {.ints = {{"EnemyHP", &T::GetEnemyHP},
                                                   {"Recommend", &T::GetRecommend},
                                                   {"TryGun", &T::GetTryGun},
                                                   {"IsBoss", &T::GetIsBoss}},
                                          .texts = {{"LevelID", &T::GetLevelID}, {"MapID", &T::GetMapID}}});
}

// MapID is a text column: read as a number, "002" would turn into 2 and lose the form in which it
// was written.
TEST(LevelConfigDataTest, MapIdKeepsItsLeadingZeros) {
    const test::TestDataFolder folder;
    folder.WriteTable(
        "LevelConfigData.txt",
        "[10001]\nLevelID=\"10001\"\nMapID=\"002\"\nEnemyHP=60\nRecommend=1\nTryGun=0\nIsBoss=0\n");
    EXPECT_EQ(LevelConfigData("LevelConfigData.txt").GetMapID("10001"), "002");
}

// ID is a quoted text in this table, while TaskConfig and ZhuanPanConfig below read a column of
// the same name as an int.
TEST(CSLevelDataTest, EachGetterReadsItsOwnColumn) {
    using T = CSLevelData;
    ExpectEachGetterReadsItsOwnColumn<T>(
        "CSLevelData.txt",
        {.ints = {{"Round", &T::GetRound}, {"Order", &T::GetOrder}, {"PathID", &T::GetPathID}},
         .texts = {{"ID", &T::GetID}, {"LevelID", &T::GetLevelID}, {"ActorID", &T::GetActorID}}});
}

// ActorModel is a number, although GunModel in GunData is a text; the list a column stands in
// decides whether the helper writes it with quotes.
TEST(ActorDataTest, EachGetterReadsItsOwnColumn) {
    using T = ActorData;
    ExpectEachGetterReadsItsOwnColumn<T>("ActorData.txt",
                                         {.ints = {{"ActorModel", &T::GetActorModel}, {"Bomb", &T::GetBomb}},
                                          .texts = {{"ActorID", &T::GetActorID}, {"GunID", &T::GetGunID}}});
}

// RewardNum is the one float here, so a getter that read it as an int would return 1000 in place
// of 1000.25.
TEST(TaskConfigTest, EachGetterReadsItsOwnColumn) {
    using T = TaskConfig;
    ExpectEachGetterReadsItsOwnColumn<T>("TaskConfig.txt", {.ints = {{"ID", &T::GetID},
                                                                     {"TaskAdOrNo", &T::GetTaskAdOrNo},
                                                                     {"TaskType", &T::GetTaskType},
                                                                     {"CompletedNum", &T::GetCompletedNum},
                                                                     {"RewardType", &T::GetRewardType}},
                                                            .floats = {{"RewardNum", &T::GetRewardNum}},
                                                            .texts = {{"TaskDes", &T::GetTaskDes}}});
}

// The T1, T2 and T3 columns differ by one character, which makes them easy to swap. Their amounts
// in record 1 are 1000.25, 1001.25 and 1002.25, so a swap shows.
TEST(ProductDataTest, EachGetterReadsItsOwnColumn) {
    using T = ProductData;
    ExpectEachGetterReadsItsOwnColumn<T>("ProductData.txt",
                                         {.ints = {{"Id", &T::GetId},
                                                   {"IsRepeat", &T::GetIsRepeat},
                                                   {"ReceiveType", &T::GetReceiveType},
                                                   {"Gold_ReceiveNum", &T::GetGold_ReceiveNum},
                                                   {"Diamond_ReceiveNum", &T::GetDiamond_ReceiveNum},
                                                   {"Stamina_ReceiveNum", &T::GetStamina_ReceiveNum},
                                                   {"RemoveAds", &T::GetRemoveAds}},
                                          .floats = {{"T1_Amount", &T::GetT1_Amount},
                                                     {"T2_Amount", &T::GetT2_Amount},
                                                     {"T3_Amount", &T::GetT3_Amount}},
                                          .texts = {{"T1_ProductName", &T::GetT1_ProductName},
                                                    {"T2_ProductName", &T::GetT2_ProductName},
                                                    {"T3_ProductName", &T::GetT3_ProductName},
                                                    {"Discount", &T::GetDiscount},
                                                    {"IconName", &T::GetIconName}}});
}

// The strings must match the names the getters look up letter for letter, including the spelling
// ZhaunPanRewardType beside ZhuanPanRewardNum.
TEST(ZhuanPanConfigTest, EachGetterReadsItsOwnColumn) {
    using T = ZhuanPanConfig;
    ExpectEachGetterReadsItsOwnColumn<T>("ZhuanPanConfig.txt",
                                         {.ints = {{"ID", &T::GetID},
                                                   {"ZhaunPanRewardType", &T::GetZhaunPanRewardType},
                                                   {"ZhuanPanRewardNum", &T::GetZhuanPanRewardNum},
                                                   {"ZhuanPanGaiLu", &T::GetZhuanPanGaiLu}}});
}

}  // namespace
}  // namespace armory
