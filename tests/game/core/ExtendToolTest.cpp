/*
 * Checks how coin amounts become short text such as 1.2k, and how such text is split again into a
 * number and a unit. One table of inputs and results feeds the formatter, a second feeds the two
 * readers, and a round trip joins both directions. Amounts are written as text and parsed into
 * Decimal, because the largest of them exceed the built-in integer types and the exact range of
 * double.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/ExtendTool.h"

namespace armory {
namespace {

// The amount stays text so that a value like 999999999999999.9 reaches Decimal exactly. fixNum is
// the number of decimal places; the rows below 1000 come out as whole numbers although they ask
// for one.
struct CoinCase {
    const char* coin;
    int fixNum;
    const char* expected;
};

class ExtendToolFormatCoin : public ::testing::TestWithParam<CoinCase> {};

TEST_P(ExtendToolFormatCoin, WritesTheShortForm) {
    const CoinCase& c = GetParam();
    EXPECT_EQ(ExtendTool::GetFormatCoin(Decimal::Parse(c.coin), c.fixNum), c.expected) << c.coin;
}

// The unit is chosen before rounding: 999999 is still below a million, so it becomes 1000.0k and
// not 1.0m. Halves round away from zero, so 1250 / 1000 = 1.25 gives 1.3k. The negative rows get
// no unit, even -1500. The step from ad to ae is 100 instead of 1000, which is why 50 followed by
// 24 zeros gives 50.0ad and 3 followed by 26 zeros gives 3.0ae.
INSTANTIATE_TEST_SUITE_P(
    ExtendToolCoins, ExtendToolFormatCoin,
    ::testing::Values(
        // Below the first unit: a whole number, half away from zero.
        CoinCase{"0", 1, "0"}, CoinCase{"999", 1, "999"}, CoinCase{"999.5", 1, "1000"},
        CoinCase{"998.49", 1, "998"}, CoinCase{"-1500", 1, "-1500"}, CoinCase{"-2.5", 1, "-3"},
        // Each unit switches at exactly its threshold.
        CoinCase{"1000", 1, "1.0k"}, CoinCase{"1000000", 1, "1.0m"}, CoinCase{"1000000000", 1, "1.0b"},
        CoinCase{"1000000000000", 1, "1.0t"}, CoinCase{"1000000000000000", 1, "1.0aa"},
        CoinCase{"1000000000000000000", 1, "1.0ab"}, CoinCase{"1000000000000000000000", 1, "1.0ac"},
        CoinCase{"1000000000000000000000000", 1, "1.0ad"},
        CoinCase{"100000000000000000000000000", 1, "1.0ae"},
        // Rounding of the mantissa, and the last step being a factor of 100.
        CoinCase{"1234", 1, "1.2k"}, CoinCase{"1250", 1, "1.3k"}, CoinCase{"999999", 1, "1000.0k"},
        CoinCase{"2500000", 1, "2.5m"}, CoinCase{"999999999999999.9", 1, "1000.0t"},
        CoinCase{"50000000000000000000000000", 1, "50.0ad"},
        CoinCase{"99949999999999999999999999", 1, "99.9ad"},
        CoinCase{"99999999999999999999999999.9", 1, "100.0ad"},
        CoinCase{"300000000000000000000000000", 1, "3.0ae"},
        CoinCase{"79228162514264337593543950335", 1, "792.3ae"},
        // Other numbers of places.
        CoinCase{"1234567", 0, "1m"}, CoinCase{"1234567", 3, "1.235m"}, CoinCase{"1500.75", 2, "1.50k"}));

TEST(ExtendToolFormatCoinDaXie, UsesUpperCaseUnitsAndOnePlace) {
    EXPECT_EQ(ExtendTool::GetFormatCoinDaXie(Decimal(1234567)), "1.2M");
    EXPECT_EQ(ExtendTool::GetFormatCoinDaXie(Decimal(999)), "999");
    // 1.25 rounds up to 1.3 here as well, so the rounding matches GetFormatCoin.
    EXPECT_EQ(ExtendTool::GetFormatCoinDaXie(Decimal::Parse("1250000000000000000")), "1.3AB");
    EXPECT_EQ(ExtendTool::GetFormatCoinDaXie(Decimal::Parse("300000000000000000000000000")), "3.0AE");
}

// unit is empty when no known suffix is found. number is the part before the unit and is not
// multiplied by it: 12.5k gives 12.5, not 12500.
struct InverseCase {
    const char* text;
    const char* unit;
    float number;
};

class ExtendToolInverse : public ::testing::TestWithParam<InverseCase> {};

TEST_P(ExtendToolInverse, SplitsNumberAndUnit) {
    const InverseCase& c = GetParam();
    EXPECT_EQ(ExtendTool::GetUnit(c.text), c.unit) << c.text;
    EXPECT_FLOAT_EQ(ExtendTool::FormatUnitToFolat(c.text), c.number) << c.text;
}

// Unit and number are judged separately: k alone and 1.2.3k still yield the unit k, while their
// number falls back to 0. Units match in lower case only, so 12K has no unit, and the leftover
// letter makes the number 0 as well. The text nan is refused although standard float parsers
// accept it.
INSTANTIATE_TEST_SUITE_P(
    ExtendToolTexts, ExtendToolInverse,
    ::testing::Values(InverseCase{"12.5k", "k", 12.5f}, InverseCase{"3.0ab", "ab", 3.0f},
                      InverseCase{"999", "", 999.0f}, InverseCase{"1000.0k", "k", 1000.0f},
                      InverseCase{"2.5m", "m", 2.5f}, InverseCase{"7.1b", "b", 7.1f},
                      InverseCase{"1.0t", "t", 1.0f}, InverseCase{"4.4aa", "aa", 4.4f},
                      InverseCase{"5.5ac", "ac", 5.5f}, InverseCase{"99.9ad", "ad", 99.9f},
                      InverseCase{"792.3ae", "ae", 792.3f}, InverseCase{"-1500", "", -1500.0f},
                      // Not a short form: no number, never an exception.
                      InverseCase{"", "", 0.0f}, InverseCase{"k", "k", 0.0f}, InverseCase{"abc", "", 0.0f},
                      InverseCase{"1.2.3k", "k", 0.0f}, InverseCase{"nan", "", 0.0f},
                      InverseCase{"12K", "", 0.0f}));

TEST(ExtendToolInverseTest, ReadsBackWhatGetFormatCoinWrote) {
    for (const char* coin : {"1234", "2500000", "4400000000000000", "99949999999999999999999999", "512"}) {
        const std::string text = ExtendTool::GetFormatCoin(Decimal::Parse(coin), 1);
        const std::string unit = ExtendTool::GetUnit(text);
        // Cuts the unit off by its length, so GetUnit must return the suffix exactly as it stands
        // in the text. For 512 the unit is empty and the whole text is the number. The comparison
        // is with the rounded text, not the original amount: 1234 reads back as 1.2.
        const std::string number = text.substr(0, text.size() - unit.size());
        EXPECT_FLOAT_EQ(ExtendTool::FormatUnitToFolat(text), Decimal::Parse(number).ToFloat()) << text;
    }
}

TEST(ExtendToolFormatUnitToInit, ReadsWholeNumbersOnly) {
    struct Case {
        const char* text;
        int expected;
    };
    // Whatever is not purely a whole number in int range gives 0, including spaces, a plus sign
    // and 2147483648, one above the largest int. A caller therefore cannot tell bad text from a
    // real 0. The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit
    // in an int.
    for (const Case& c :
         {Case{"0", 0}, Case{"42", 42}, Case{"-17", -17}, Case{"2147483647", 2147483647},
          Case{"-2147483648", -2147483647 - 1}, Case{"2147483648", 0}, Case{"12.5", 0}, Case{"1.2k", 0},
          Case{"", 0}, Case{"-", 0}, Case{" 5", 0}, Case{"5 ", 0}, Case{"+5", 0}}) {
        EXPECT_EQ(ExtendTool::FormatUnitToInit(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace armory
