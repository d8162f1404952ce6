/*
 * Pins down the text format of the game's tables and the errors a broken one gives. Tests write a
 * small table into a scratch directory, load it, and then compare the parsed records or the values
 * read through the typed readers. Loading reports failure through an optional error text, while
 * readers return a result that holds either a value or an error. Both kinds of message must name
 * the file, so that a mistake in a content table can be found.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/config/BaseData.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

using Records = std::map<std::string, std::map<std::string, std::string>>;

// Opens the base class's parsed records to the tests, so whole tables can be compared in one step.
class TableUnderTest : public BaseData {
public:
    const Records& Data() const { return m_dictData; }
};

class BaseDataTest : public ::testing::Test {
protected:
    // Reuses one file name, so each call replaces the previous table on disk. The stream is a
    // temporary that closes at the end of its statement, which puts the text in the file before
    // the path is returned. Binary mode keeps the line ends as the case wrote them, which the CRLF
    // cases need.
    std::filesystem::path Write(const std::string& text) const {
        const std::filesystem::path file = m_Scratch / "Table.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    engine::test::ScratchDirectory m_Scratch;
    TableUnderTest m_Table;
};

// The expected records are nested maps, so a comparison ignores the order of records and columns
// in the text.
struct ParseCase {
    const char* name;
    std::string text;
    Records expected;
};

TEST_F(BaseDataTest, ParsesRecordsAndColumns) {
    // Header names are trimmed on both sides, but columns are not: " k = v " followed by CRLF
    // gives the name " k " with its blanks and the value " v" without the trailing one. A value
    // ends at a second '=', so "url=a=b=c" yields "a". Records with no columns at all are accepted
    // beside records that have some.
    const std::vector<ParseCase> cases = {
        {"plain",
         "[1]\na=x\nb=y\n[2]\na=z\nb=w\n",
         {{"1", {{"a", "x"}, {"b", "y"}}}, {"2", {{"a", "z"}, {"b", "w"}}}}},
        {"blank lines around and between",
         "\n  \n[1]\n\t\na=x\n\n\r\n[2]\na=z\n\n",
         {{"1", {{"a", "x"}}}, {"2", {{"a", "z"}}}}},
        {"header trimmed", "[ 7 ]\nv=1\n", {{"7", {{"v", "1"}}}}},
        {"text after a second '=' dropped", "[1]\nurl=a=b=c\n", {{"1", {{"url", "a"}}}}},
        {"name and value kept untrimmed but for the line's end",
         "[1]\n k = v \r\n",
         {{"1", {{" k ", " v"}}}}},
        {"empty value", "[1]\nv=\n", {{"1", {{"v", ""}}}}},
        {"records in any order, column order free",
         "[2]\nb=1\na=2\n[1]\na=3\nb=4\n",
         {{"1", {{"a", "3"}, {"b", "4"}}}, {"2", {{"a", "2"}, {"b", "1"}}}}},
        {"no final line feed", "[1]\nv=3", {{"1", {{"v", "3"}}}}},
        {"records without columns", "[1]\n[2]\n\n[3]\n", {{"1", {}}, {"2", {}}, {"3", {}}}},
        {"CRLF line ends", "[5]\r\nv=1\r\n[6]\r\nv=2\r\n", {{"5", {{"v", "1"}}}, {"6", {{"v", "2"}}}}},
        {"blanks after a header", "[4]\t \nv=1\n", {{"4", {{"v", "1"}}}}},
        {"byte-order mark", "\xEF\xBB\xBF[1]\nv=1\n", {{"1", {{"v", "1"}}}}},
        {"record without columns among others",
         "[1]\nv=1\n[2]\n[3]\nv=3\n",
         {{"1", {{"v", "1"}}}, {"2", {}}, {"3", {{"v", "3"}}}}},
        {"empty file", "", {}},
    };
    for (const ParseCase& test : cases) {
        SCOPED_TRACE(test.name);
        // One table object serves all the cases, so leftovers from the case before would show up
        // as extra records.
        ASSERT_EQ(m_Table.Load(Write(test.text)), std::nullopt);
        EXPECT_EQ(m_Table.Data(), test.expected);
        EXPECT_EQ(m_Table.GetDataNum(), static_cast<int>(test.expected.size()));
    }
}

TEST_F(BaseDataTest, LoadReplacesEarlierContent) {
    // The two files share neither record nor column names, so a merge instead of a replacement
    // would leave record 1 visible.
    ASSERT_EQ(m_Table.Load(Write("[1]\nv=1\n[2]\nv=2\n")), std::nullopt);
    ASSERT_EQ(m_Table.Load(Write("[3]\nw=3\n")), std::nullopt);
    EXPECT_EQ(m_Table.Data(), (Records{{"3", {{"w", "3"}}}}));
    EXPECT_EQ(m_Table.GetDataNum(), 1);
    EXPECT_FALSE(m_Table.HasKey("1"));
    EXPECT_TRUE(m_Table.HasKey("3"));
}

// The line counts from 1 and names the place the message must point to; the fragment is the part
// of the message that tells the kinds of error apart.
struct LoadErrorCase {
    const char* name;
    std::string text;
    int line;
    std::string fragment;
};

TEST_F(BaseDataTest, MalformedTableFailsNamingFileAndLine) {
    const std::vector<LoadErrorCase> cases = {
        {"column before the first header", "v=1\n[1]\nv=2\n", 1, "before the first record header"},
        {"column without '='", "\n[1]\nv=1\nnovalue\n", 4, "without '='"},
        {"repeated record", "[1]\nv=1\n[2]\nv=2\n[ 1 ]\nv=3\n", 5, "record '1' is already defined on line 1"},
        {"repeated column", "[1]\nv=1\nw=2\nv=3\n", 4, "column 'v' appears twice in record '1'"},
        {"record lacking a column", "[1]\na=1\nb=2\n[2]\na=1\n", 4, "record '2' lacks column 'b'"},
        {"record with an extra column", "[1]\na=1\n\n[2]\na=1\nc=3\n", 4, "record '2' has column 'c'"},
    };
    for (const LoadErrorCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A good table is loaded first, so the emptiness checked at the end must come from the
        // failed load and not from a table that never held anything.
        ASSERT_EQ(m_Table.Load(Write("[9]\nold=1\n")), std::nullopt);
        const std::filesystem::path file = Write(test.text);
        const std::optional<std::string> error = m_Table.Load(file);
        ASSERT_TRUE(error.has_value());
        // Looks for path, line and colon as one piece, which keeps a matching number elsewhere in
        // the message from passing.
        EXPECT_NE(error->find(file.string() + ":" + std::to_string(test.line) + ": "), std::string::npos)
            << *error;
        EXPECT_NE(error->find(test.fragment), std::string::npos) << *error;
        // Nothing of a broken file, nor of the table before it, stays readable.
        EXPECT_EQ(m_Table.GetDataNum(), 0);
        EXPECT_TRUE(m_Table.Data().empty());
    }
}

TEST_F(BaseDataTest, MissingFileFailsNamingIt) {
    const std::filesystem::path file = m_Scratch / "Absent.txt";
    // With no file there is no line to report, so just the path is expected.
    const std::optional<std::string> error = m_Table.Load(file);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
}

TEST_F(BaseDataTest, ConvertsColumnValues) {
    const std::filesystem::path file = Write(
        "[1]\n"
        "int=42\nnegative=-7\ncr=42\r\nspaced= 12 \nmax=2147483647\n"
        "float=1.5\nfloatCr=0.25\r\nwhole=-3\ntext=a b\r\n");
    ASSERT_EQ(m_Table.Load(file), std::nullopt);

    // A carriage return at the line's end and blanks around a number do not stop the conversion,
    // and the largest 32-bit value still fits.
    const std::vector<std::pair<std::string, int>> ints = {
        {"int", 42}, {"negative", -7}, {"cr", 42}, {"spaced", 12}, {"max", 2147483647}, {"whole", -3}};
    for (const auto& [column, expected] : ints) {
        SCOPED_TRACE(column);
        const engine::LoadResult<int> value = m_Table.ReadInt("1", column);
        ASSERT_TRUE(value.Ok()) << value.Error();
        EXPECT_EQ(value.Value(), expected);
    }
    // Whole numbers read as floats too. The expected values, such as 0.25 and 42, are exact in
    // binary, so they can be compared for equality.
    const std::vector<std::pair<std::string, float>> floats = {
        {"float", 1.5f}, {"floatCr", 0.25f}, {"whole", -3.0f}, {"int", 42.0f}};
    for (const auto& [column, expected] : floats) {
        SCOPED_TRACE(column);
        const engine::LoadResult<float> value = m_Table.ReadFloat("1", column);
        ASSERT_TRUE(value.Ok()) << value.Error();
        EXPECT_EQ(value.Value(), expected);
    }
    const engine::LoadResult<std::string> text = m_Table.ReadString("1", "text");
    ASSERT_TRUE(text.Ok());
    // The blank inside the text stays; the carriage return after it is gone.
    EXPECT_EQ(text.Value(), "a b");
}

TEST_F(BaseDataTest, FailedLookupNamesFileRecordAndColumn) {
    const std::filesystem::path file =
        Write("[1]\nfloat=1.5\ncomma=1,5\nhuge=2147483648\ninner=4 2\nword=abc\nempty=\nnan=nan\n");
    ASSERT_EQ(m_Table.Load(file), std::nullopt);

    struct Lookup {
        std::string key;
        std::string column;
        bool asFloat;
    };
    // Record 2 and column "absent" do not exist. The other lookups find text that will not
    // convert: 2147483648 is one above the int range, "4 2" has a blank inside, "1,5" uses a
    // comma, and "1.5" is refused as an int instead of being cut to 1. The text "nan" is refused
    // as a float.
    const std::vector<Lookup> lookups = {
        {"2", "float", true}, {"1", "absent", false}, {"1", "float", false}, {"1", "comma", true},
        {"1", "huge", false}, {"1", "inner", false},  {"1", "word", true},   {"1", "empty", false},
        {"1", "nan", true},   {"2", "float", false},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.key + "/" + lookup.column);
        // Asks the reader that matches the case and takes its error text; both readers must word
        // the place in the same way.
        const std::string error = lookup.asFloat ? m_Table.ReadFloat(lookup.key, lookup.column).Error()
                                                 : m_Table.ReadInt(lookup.key, lookup.column).Error();
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find("record '" + lookup.key + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("column '" + lookup.column + "'"), std::string::npos) << error;
    }
    // A value that is there but does not convert also names its line.
    const std::string comma = m_Table.ReadFloat("1", "comma").Error();
    EXPECT_NE(comma.find(file.string() + ":3: record '1', column 'comma'"), std::string::npos) << comma;
    // Text needs no conversion, so these two cover the missing column and the missing record.
    EXPECT_FALSE(m_Table.ReadString("1", "absent").Ok());
    EXPECT_FALSE(m_Table.ReadString("2", "float").Ok());
}

TEST(BaseDataInitTest, ReadsFromTheStreamingAssetsDatasFolder) {
    // The folder object stays in scope until the end, so the table written into it can still be
    // read when InitData runs.
    const test::TestDataFolder folder;
    folder.WriteTable("Sample.txt", "[10001]\nMap=3\n");
    TableUnderTest table;
    // Takes a bare file name, unlike Load, which is given a full path. The path check below shows
    // where that name is looked up.
    table.InitData("Sample.txt");
    EXPECT_EQ(table.Data(), (Records{{"10001", {{"Map", "3"}}}}));
    EXPECT_EQ(BaseData::GetDataFilePath("Sample.txt"),
              engine::AssetPaths::StreamingAssetsDir().string() + "/Datas/Sample.txt");
}

}  // namespace
}  // namespace armory
