/*
 * Pins down how Decimal behaves by comparing exact text: a test parses its operands, applies one
 * operation and checks ToString, so a wrong scale fails as surely as a wrong digit. Tables of rows
 * drive the parameterised tests for arithmetic, rounding, parsing and float conversion, and plain
 * tests cover the remaining edge cases. A shared fixture captures diagnostics in a static list, so
 * tests can also check how often Decimal complained. Float conversion is additionally compared
 * with a separate implementation built on the C library's formatting.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "game/core/Decimal.h"

namespace armory {
namespace {

// This is 2^96 - 1, the largest 96-bit mantissa at scale 0. It has 29 digits, so some 29-digit
// results fit and others do not.
constexpr const char* kMax = "79228162514264337593543950335";

// Collects what Decimal reports while a test runs, and puts the default sink back afterwards.
class DecimalReports : public ::testing::Test {
protected:
    // The list is static and outlives each test object, so it is emptied before the sink starts
    // filling it. Several table rows each expect one overflow report, although a repeated kind is
    // silent within a test. When they run in one process, changing the sink must therefore also
    // start the reporting afresh.
    void SetUp() override {
        Messages().clear();
        Decimal::SetDiagnosticSink(&Capture);
    }
    void TearDown() override { Decimal::SetDiagnosticSink(nullptr); }

    // A static function holding a static list, because Capture has no fixture object to write to.
    // Tests get a reference to the live list, in the order the messages arrived.
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    static void Capture(const std::string& message) { Messages().push_back(message); }
};

// Every expected result is written as the exact text (digits and scale) the reference type gives.
struct ArithmeticCase {
    const char* a;
    char op;
    const char* b;
    const char* expected;
    // Rows that leave this out expect zero, so they also assert that neither parsing the operands
    // nor the operation reported anything.
    std::size_t reports = 0;  // saturation and division by zero report once
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from DecimalReports.
class DecimalArithmetic : public DecimalReports, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(DecimalArithmetic, MatchesReferenceDigitsAndScale) {
    const ArithmeticCase& c = GetParam();
    const Decimal a = Decimal::Parse(c.a);
    const Decimal b = Decimal::Parse(c.b);
    Decimal result;
    switch (c.op) {
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        // Any operator other than '+', '-' and '*' divides, so a mistyped one in a row runs as a
        // division.
        default:
            result = a / b;
            break;
    }
    // The text is compared rather than the Decimal, because equality ignores scale: 2.5 would pass
    // for 2.50.
    EXPECT_EQ(result.ToString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    EXPECT_EQ(Messages().size(), c.reports) << c.a << ' ' << c.op << ' ' << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    DecimalScaleRules, DecimalArithmetic,
    ::testing::Values(
        ArithmeticCase{"1.50", '+', "1", "2.50"},   // the larger scale is kept
        ArithmeticCase{"-1", '+', "1.00", "0.00"},  // also for a zero result
        ArithmeticCase{"1.1", '-', "1.1", "0.0"},
        ArithmeticCase{"1.5", '*', "1.5", "2.25"},  // the scales add up
        ArithmeticCase{"2.50", '*', "2", "5.00"}, ArithmeticCase{"0.00", '*', "5", "0.00"},
        ArithmeticCase{"-0.5", '*', "3", "-1.5"},
        ArithmeticCase{"-1.5", '+', "2.0000000000000000000000000001", "0.5000000000000000000000000001"},
        ArithmeticCase{"123456789012345.6", '*', "1.15", "141975307364197.440"},
        ArithmeticCase{"7.9228162514264337593543950335", '*', "10", "79.228162514264337593543950335"}));

// The natural scale is the dividend's scale minus the divisor's. 1.000 / 4 divides 1000 by 4
// exactly, giving 250 at scale 3, or 0.250. 1.0 / 4 would need 10 / 4, which is not exact, so
// digits are added and the result is 0.25. 100 / 0.5 starts as 20 at scale -1 and has to be
// brought up to 200 at scale 0.
INSTANTIATE_TEST_SUITE_P(
    DecimalDivision, DecimalArithmetic,
    ::testing::Values(ArithmeticCase{"1", '/', "4", "0.25"}, ArithmeticCase{"10", '/', "2", "5"},
                      ArithmeticCase{"5.0", '/', "2", "2.5"}, ArithmeticCase{"100", '/', "0.5", "200"},
                      // An exact first quotient keeps the natural scale, trailing zeros included ...
                      ArithmeticCase{"2.50", '/', "1", "2.50"}, ArithmeticCase{"1.000", '/', "4", "0.250"},
                      // ... one that needed more digits is given with as few as are exact.
                      ArithmeticCase{"1.0", '/', "4", "0.25"},
                      ArithmeticCase{"1.00", '/', "3", "0.3333333333333333333333333333"},
                      ArithmeticCase{"2", '/', "3", "0.6666666666666666666666666667"},
                      ArithmeticCase{"-2", '/', "3", "-0.6666666666666666666666666667"},
                      ArithmeticCase{"123456789012345.6", '/', "1.15", "107353729575952.69565217391304"},
                      ArithmeticCase{"1", '/', "0.0000000000000000000000000001",
                                     "10000000000000000000000000000"},
                      ArithmeticCase{kMax, '/', "10", "7922816251426433759354395033.5"}));

// The carry row has the exact sum 7922816251426433759354395033.55. At one place the tie goes to
// .6, but that mantissa is 2^96, one more than fits, so the last place is dropped too and the
// result ends in 034. For the midpoint rows, 1.0000000000000000000000000003 / 2 ends in 15 one
// place too far, and the tie between 1 and 2 goes to 2.
INSTANTIATE_TEST_SUITE_P(
    DecimalRoundingAtTheLastDigit, DecimalArithmetic,
    ::testing::Values(
        ArithmeticCase{"0.3333333333333333333333333333", '*', "3", "0.9999999999999999999999999999"},
        // 29 places do not fit: the midpoint goes to the even neighbour.
        ArithmeticCase{"0.1111111111111111111111111111", '*', "0.5", "0.0555555555555555555555555556"},
        ArithmeticCase{"0.3333333333333333333333333331", '*', "0.5", "0.1666666666666666666666666666"},
        ArithmeticCase{"1.0000000000000000000000000001", '/', "2", "0.5"},
        ArithmeticCase{"1.0000000000000000000000000003", '/', "2", "0.5000000000000000000000000002"},
        // A sum of 30 digits loses places until it fits, ties to even.
        ArithmeticCase{"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        ArithmeticCase{"79228162514264337593543950333", '+', "0.5", "79228162514264337593543950334"},
        ArithmeticCase{"0.5", '-', kMax, "-79228162514264337593543950334"},
        // Exact results far beyond 96 bits lose many digits at once (here 29, and 11).
        ArithmeticCase{"7.9228162514264337593543950335", '*', "7.9228162514264337593543950335",
                       "62.771017353866807638357894230"},
        ArithmeticCase{"123456789012345.6", '+', "858.6956521739130434782608696",
                       "123456789013204.29565217391304"},
        // Rounding up carries past 96 bits, so one more place goes.
        ArithmeticCase{"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
        ArithmeticCase{kMax, '*', "0.1", "7922816251426433759354395033.5"}));

// The last row contrasts with 0.00 * 5 among the scale rules, which keeps its two places: 5 fits
// in 32 bits, while 12345678901234 needs 44.
INSTANTIATE_TEST_SUITE_P(
    DecimalTinyProducts, DecimalArithmetic,
    // Too small for 28 places: zero at scale 28, except where the reference type's short path gives a
    // plain zero (scale beyond 47, or a zero times a mantissa wider than 32 bits).
    ::testing::Values(
        ArithmeticCase{"0.0000000000000001", '*', "0.0000000000000001", "0.0000000000000000000000000000"},
        ArithmeticCase{"0.00000000000000000000000001", '*', "0.00000000000000000000000001", "0"},
        ArithmeticCase{"0.00", '*', "12345678901234", "0"}));

// An overflow yields the limit that has the sign of the true result, while division by zero yields
// 0 and not a limit. 10 / 10^-28 is 10^29 and overflows, whereas 1 / 10^-28 in the division table
// still fits. The row with the negative scale has a true quotient of about -7.9 * 10^29, ten times
// the limit.
INSTANTIATE_TEST_SUITE_P(
    DecimalSaturation, DecimalArithmetic,
    ::testing::Values(
        ArithmeticCase{kMax, '+', "1", kMax, 1},
        ArithmeticCase{"-79228162514264337593543950335", '-', "1", "-79228162514264337593543950335", 1},
        ArithmeticCase{kMax, '*', "-2", "-79228162514264337593543950335", 1},
        ArithmeticCase{"-79228162514264337593543950335", '/', "0.5", "-79228162514264337593543950335", 1},
        ArithmeticCase{"10", '/', "0.0000000000000000000000000001", kMax, 1},
        ArithmeticCase{"1000000000000000000000000000", '*', "100", kMax, 1},
        // The quotient outgrows 96 bits while its scale is still negative.
        ArithmeticCase{"7922816251426123543950335", '/', "-0.000009999999999999",
                       "-79228162514264337593543950335", 1},
        ArithmeticCase{"7", '/', "0", "0", 1}));

TEST_F(DecimalReports, OverflowAndDivisionByZeroAreReportedOnce) {
    Decimal gold = Decimal::MaxValue();
    gold += 1;
    EXPECT_EQ(gold, Decimal::MaxValue());
    // ASSERT stops the test here if the count is wrong, because the next line indexes the list.
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_NE(Messages()[0].find("overflow"), std::string::npos);

    EXPECT_TRUE((Decimal(5) / Decimal()).IsZero());
    ASSERT_EQ(Messages().size(), 2U);
    EXPECT_NE(Messages()[1].find("division by zero"), std::string::npos);

    // Gold stuck at the maximum keeps overflowing every frame; the log hears of it once.
    for (int frame = 0; frame < 3; ++frame) gold += 1;
    // The repeated division must still give zero; only its message is held back. The two kinds are
    // remembered separately, since the earlier overflow did not silence the first division by
    // zero.
    EXPECT_TRUE((Decimal(1) / Decimal()).IsZero());
    EXPECT_EQ(Messages().size(), 2U);
}

TEST_F(DecimalReports, OrdinaryArithmeticReportsNothing) {
    const Decimal price = Decimal::Parse("123456789012345.6");
    // The division by 3 is inexact, so this also shows that rounding alone is not reported.
    const Decimal total = (price * Decimal::FromFloat(1.15f) + 1) / 3 - price;
    EXPECT_FALSE(total.IsZero());
    EXPECT_TRUE(Messages().empty());
}

TEST(DecimalArithmeticTest, CompoundAssignmentAndNegation) {
    // The scale of 0.50 carries through: 100.50, then 201.00, then 200.00 and finally 50.00.
    Decimal gold = 100;
    gold += Decimal::Parse("0.50");
    gold *= 2;
    gold -= 1;
    gold /= 4;
    EXPECT_EQ(gold.ToString(), "50.00");  // 200.00 / 4 is exact at the natural scale
    EXPECT_EQ((-gold).ToString(), "-50.00");
    EXPECT_EQ((-Decimal::Parse("0.00")).ToString(), "0.00");  // no negative zero
    // Asks for the sign itself, which the text of a zero need not reveal.
    EXPECT_FALSE((-Decimal()).IsNegative());
}

TEST(DecimalConstructionTest, IntegersKeepEveryDigit) {
    // The magnitude 2^63 does not fit in a signed 64-bit integer, so negating the argument before
    // widening it would overflow on this value.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int32_t>::max()).ToString(), "2147483647");
    EXPECT_EQ(Decimal(-7).ToString(), "-7");
    EXPECT_EQ(Decimal(0).Scale(), 0);
    EXPECT_EQ(Decimal::MinValue().ToString(), "-79228162514264337593543950335");
}

TEST(DecimalCompareTest, ComparesValuesNotRepresentations) {
    const auto d = [](const char* text) { return Decimal::Parse(text); };
    EXPECT_EQ(d("1.50"), d("1.5"));
    EXPECT_EQ(d("0.00"), d("0"));
    EXPECT_EQ(d("-0.0"), d("0"));
    EXPECT_NE(d("1.5"), d("-1.5"));
    EXPECT_LT(d("-0.001"), d("0"));
    EXPECT_LT(d("-2"), d("-1.99"));
    EXPECT_GT(d("1.0000000000000000000000000001"), d("1"));
    EXPECT_LT(d("79228162514264337593543950334"), Decimal::MaxValue());
    // Bringing both sides to scale 28 multiplies the maximum by 10^28, to about 7.9 * 10^56, while
    // 128 bits end near 3.4 * 10^38. A comparison that dropped the upper bits could order them
    // wrongly.
    EXPECT_GT(Decimal::MaxValue(), d("7.9228162514264337593543950335"));  // aligned beyond 128 bits
    // With two negative operands the larger magnitude is the smaller value, so the order turns
    // round.
    EXPECT_LT(-Decimal::MaxValue(), d("-7.9228162514264337593543950335"));
    EXPECT_LE(d("2.50"), d("2.5"));
    EXPECT_GE(d("1000000"), d("999999.99"));
    EXPECT_LT(Decimal::MinValue(), d("-79228162514264337593543950334"));
}

// One input with the expected text for both rounding modes, so a row shows directly where they
// differ.
struct RoundCase {
    const char* value;
    // A negative count acts as zero: 0.5 with -1 rounds to a whole number.
    int digits;
    const char* awayFromZero;
    const char* halfEven;
};

class DecimalRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRound, RoundsToTheGivenPlaces) {
    const RoundCase& c = GetParam();
    const Decimal value = Decimal::Parse(c.value);
    EXPECT_EQ(Decimal::Round(value, c.digits).ToString(), c.awayFromZero) << c.value;
    EXPECT_EQ(Decimal::RoundHalfEven(value, c.digits).ToString(), c.halfEven) << c.value;
}

// The columns differ only where the cut falls exactly on a half and the neighbour nearer zero is
// even: 2.5 gives 3 and 2, but 3.5 gives 4 twice. 1.2501 is past the half, so both modes round up.
// A requested place is kept even when it is zero (1.30), and a result of zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    DecimalRoundCases, DecimalRound,
    ::testing::Values(RoundCase{"2.5", 0, "3", "2"}, RoundCase{"3.5", 0, "4", "4"},
                      RoundCase{"-2.5", 0, "-3", "-2"}, RoundCase{"1.25", 1, "1.3", "1.2"},
                      RoundCase{"1.2501", 1, "1.3", "1.3"}, RoundCase{"1.2951", 2, "1.30", "1.30"},
                      RoundCase{"0.004", 2, "0.00", "0.00"}, RoundCase{"-0.4", 0, "0", "0"},
                      RoundCase{"1.5", 3, "1.5", "1.5"},  // fewer places stay as they are
                      RoundCase{"999.5", 0, "1000", "1000"}, RoundCase{"0.5", -1, "1", "0"},
                      RoundCase{"7922816251426433759354395033.5", 0, "7922816251426433759354395034",
                                "7922816251426433759354395034"}));

// Truncation also removes the scale, so 2.000 becomes 2, while Abs changes only the sign and keeps
// 3.10. In the price row FromFloat gives exactly 1.356632, so the product is 331.018208 before the
// cut.
TEST(DecimalTruncateTest, CutsTowardsZeroToScaleZero) {
    EXPECT_EQ(Decimal::Truncate(Decimal::Parse("1.99")).ToString(), "1");
    EXPECT_EQ(Decimal::Truncate(Decimal::Parse("-1.99")).ToString(), "-1");
    EXPECT_EQ(Decimal::Truncate(Decimal::Parse("-0.5")).ToString(), "0");
    EXPECT_EQ(Decimal::Truncate(Decimal::Parse("2.000")).ToString(), "2");
    // The shop's price growth: 244 times a float power, cut to whole gold.
    EXPECT_EQ(Decimal::Truncate(Decimal(244) * Decimal::FromFloat(1.356632f)).ToString(), "331");
    EXPECT_EQ(Decimal::Abs(Decimal::Parse("-3.10")).ToString(), "3.10");
}

class DecimalRoundTrip : public ::testing::TestWithParam<const char*> {};

// Only texts that are already in canonical form belong in this table. Inputs that are normalised
// or rounded, such as -0 or 00012.3400, are covered by DecimalParse.
TEST_P(DecimalRoundTrip, TextReadsBackWithValueAndScale) {
    const std::string text = GetParam();
    Decimal value;
    ASSERT_TRUE(Decimal::TryParse(text, value)) << text;
    EXPECT_EQ(value.ToString(), text);
    const std::size_t point = text.find('.');
    // For "1.50" the length is 4 and the point is at index 1, leaving 4 - 1 - 1 = 2 places.
    EXPECT_EQ(value.Scale(), point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1));
}

INSTANTIATE_TEST_SUITE_P(DecimalTexts, DecimalRoundTrip,
                         ::testing::Values("0", "0.00", "1.50", "-1.5", "123456789012345.6", "100", "-0.001",
                                           "18446744073709551616", "9999999999999999999.999999999",
                                           "79228162514264337593543950335", "-79228162514264337593543950335",
                                           "7.9228162514264337593543950335", "0.0000000000000000000000000001",
                                           "0.0000000000000000000000000000"));

// Decimals copied in from elsewhere (a save, a stray write) may carry any scale byte: text is still
// written within bounds, with every place the scale asks for.
TEST(DecimalToStringTest, AnyScaleByteStaysInBounds) {
    struct Pattern {
        std::uint64_t low;
        std::uint32_t high;
        std::uint8_t scale;
        bool negative;
    };
    // The assertion checks only the size. If the fields are reordered at the same size it still
    // passes, and the offsets 8, 12 and 13 below must be changed by hand.
    static_assert(sizeof(Decimal) == 16, "the byte layout below is the class's fields in order");
    for (const Pattern& p : {Pattern{~0ULL, ~0U, 255, true}, Pattern{1, 0, 254, false},
                             Pattern{0, 0, 29, false}, Pattern{~0ULL, ~0U, 29, true}}) {
        // Starts zeroed so that bytes 14 and 15, which nothing below writes, have a defined value
        // when the array becomes a Decimal.
        std::array<unsigned char, sizeof(Decimal)> bytes{};
        std::memcpy(bytes.data(), &p.low, 8);
        std::memcpy(bytes.data() + 8, &p.high, 4);
        bytes[12] = p.scale;
        bytes[13] = p.negative ? 1 : 0;
        // Covers just the mantissas listed above: zero, one and all 96 bits set. A pattern with
        // another value needs its own digits here.
        const std::string digits = p.low == 0 ? "0" : p.low == 1 ? "1" : kMax;
        // The scale must be at least the number of digits, since the unsigned subtraction would
        // otherwise wrap to a huge count. With scale 255 the 29 digits of the maximum follow 226
        // zeros; with scale 29 they follow the point directly.
        const std::string expected =
            (p.negative ? "-0." : "0.") + std::string(p.scale - digits.size(), '0') + digits;
        EXPECT_EQ(std::bit_cast<Decimal>(bytes).ToString(), expected);
    }
}

struct ParseCase {
    const char* text;
    const char* expected;
};

class DecimalParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, RoundsLikeTheReference) {
    const ParseCase& c = GetParam();
    Decimal value;
    ASSERT_TRUE(Decimal::TryParse(c.text, value)) << c.text;
    EXPECT_EQ(value.ToString(), c.expected) << c.text;
    // Parse is run on the same text because it must round exactly as TryParse does.
    EXPECT_EQ(Decimal::Parse(c.text).ToString(), c.expected);
}

// A tail of exactly 5 leaves the even ...678 alone, but 50001 is more than half and gives ...679,
// so digits far past the cut still count. 7922816251426433759354395033.56 would round to .6, whose
// mantissa is 2^96, so it loses that place as well.
INSTANTIATE_TEST_SUITE_P(
    DecimalParseCases, DecimalParse,
    ::testing::Values(ParseCase{"-0", "0"}, ParseCase{"-0.00", "0.00"}, ParseCase{"00012.3400", "12.3400"},
                      // Beyond 28 places: half to even, a non-zero tail rounds up.
                      ParseCase{"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
                      ParseCase{"0.123456789012345678901234567850001", "0.1234567890123456789012345679"},
                      ParseCase{"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
                      ParseCase{"0.000000000000000000000000000049", "0.0000000000000000000000000000"},
                      ParseCase{"0.0000000000000000000000000000000", "0.0000000000000000000000000000"},
                      // More digits than fit: rounded, even where that carries into one place less.
                      ParseCase{"1.23456789012345678901234567891", "1.2345678901234567890123456789"},
                      ParseCase{"7922816251426433759354395033.56", "7922816251426433759354395034"},
                      ParseCase{"79228162514264337593543950335.49999", kMax}));

TEST(DecimalParseTest, RejectsMalformedText) {
    for (const char* text : {"", "-", ".", "1.", ".5", "+1", " 1", "1 ", "1e5", "1,5", "--1", "1.2.3", "abc",
                             "0x10", "-.5", "1-"}) {
        // Starts from 42 rather than zero, so that a failed parse that cleared its target would be
        // noticed.
        Decimal value = 42;
        EXPECT_FALSE(Decimal::TryParse(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, Decimal(42)) << "a failed parse leaves the target alone";
    }
}

TEST_F(DecimalReports, OutOfRangeTextFailsOrSaturates) {
    Decimal value;
    // The second text is a tie, and its even neighbour is 2^96, which does not fit. The same
    // number ending in .49999 rounds down and is accepted in the table above.
    for (const char* text : {"79228162514264337593543950336", "79228162514264337593543950335.5",
                             "123456789012345678901234567890123"}) {
        EXPECT_FALSE(Decimal::TryParse(text, value)) << text;
    }
    // TryParse signals failure through its return value alone; the two messages counted below come
    // from Parse, one for the range and one for the malformed text.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Decimal::Parse("-79228162514264337593543950336"), Decimal::MinValue());
    EXPECT_EQ(Decimal::Parse("not a number"), Decimal());
    EXPECT_EQ(Messages().size(), 2U);
}

struct FloatCase {
    float value;
    const char* expected;
};

class DecimalFromFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(DecimalFromFloat, KeepsSevenSignificantDigits) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.expected) << c.value;
}

// 16777216 has eight digits, so the last one is rounded away: 1677721|6 becomes 1677722 and a zero
// fills the place, giving 16777220. Small values are limited by the 28 places as well, which is
// why 1e-30 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    DecimalFloatCases, DecimalFromFloat,
    ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.15f, "1.15"}, FloatCase{100.0f, "100"},
                      FloatCase{-2.5f, "-2.5"}, FloatCase{0.0f, "0"}, FloatCase{-0.0f, "0"},
                      FloatCase{123456789.0f, "123456800"}, FloatCase{16777216.0f, "16777220"},
                      FloatCase{1.0f / 3.0f, "0.3333333"}, FloatCase{1234.5678f, "1234.568"},
                      FloatCase{0.000123456789f, "0.0001234568"},
                      FloatCase{1e-25f, "0.0000000000000000000000001"},
                      FloatCase{5e-29f, "0.0000000000000000000000000001"}, FloatCase{1e-30f, "0"},
                      FloatCase{7.9228157e28f, "79228160000000000000000000000"},
                      // Rounding up to a power of ten leaves seven digits, not eight.
                      FloatCase{1e-5f, "0.00001"}, FloatCase{0.001f, "0.001"},
                      FloatCase{1e-20f, "0.00000000000000000001"}, FloatCase{1e10f, "10000000000"}));

// The float's exact value rounded to 7 significant digits (ties to even) by the C library, at most 28
// places, written without trailing zeros.
std::string SevenDigitText(float value) {
    // Every float is exact as a double, so the formatting below rounds the true value once.
    const double magnitude = std::fabs(static_cast<double>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
    // The format gives one digit, a point and six digits, as in "1.234568e+03"; skipping the point
    // leaves "1234568".
    const std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 6);
    // Needs a finite value, since "inf" contains no 'e' to find. The caller skips NaN and
    // everything from 2^96 up.
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    std::string text;
    // Seven digits would need more than 28 places here, as they do for 1e-25, which would take 31.
    // The value is formatted again from the start, because rounding the seven digits a second time
    // could turn a near tie the wrong way.
    if (6 - exponent > 28) {
        std::snprintf(buffer, sizeof buffer, "%.28f", magnitude);
        text = buffer;
    } else if (exponent >= 6) {
        // The seven digits end before the units, so zeros fill up the number: exponent 7 appends
        // one.
        text = digits + std::string(static_cast<std::size_t>(exponent - 6), '0');
    } else if (exponent >= 0) {
        text = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
               digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        // For exponent -4 three zeros follow the point, giving 0.0001234568.
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // Zeros are trimmed only behind a point; in a whole number such as 10000000000 they are part
    // of the value.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value that rounded to zero gets no minus sign.
    return text == "0" || !std::signbit(value) ? text : "-" + text;
}

TEST(DecimalFromFloatTest, MatchesSevenDigitRoundingOverTheWholeRange) {
    std::vector<float> values;
    std::uint32_t seed = 12345;
    // A fixed seed and arithmetic that wraps at 32 bits give the same values on each run, so a
    // mismatch can be reproduced.
    const auto next = [&seed] { return seed = seed * 1664525U + 1013904223U; };
    // Walks the float's exponent field. Zero covers zero and the subnormals, and 255 is left out
    // because it encodes infinity and NaN.
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (std::uint32_t fraction : {0U, 1U, 0x400000U, 0x7FFFFFU}) {
            values.push_back(std::bit_cast<float>(exponent << 23 | fraction));
        }
        // The mask keeps the random sign and the 23 fraction bits and clears the exponent field,
        // which the loop then sets.
        for (int i = 0; i < 300; ++i)
            values.push_back(std::bit_cast<float>((next() & 0x807FFFFFU) | exponent << 23));
    }
    // Next to each power of ten, where rounding carries into another digit.
    for (int power = -29; power <= 28; ++power) {
        float near = static_cast<float>(std::pow(10.0, power));
        // Four steps down and eight up store eight neighbouring floats: three below the starting
        // value, that value itself and four above it.
        for (int i = 0; i < 4; ++i) near = std::nextafter(near, 0.0f);
        for (int i = 0; i < 8; ++i) values.push_back(near = std::nextafter(near, 1e30f));
    }
    // Exact ties at the seventh digit: x.5 between 2^20 and 10^7, and integers ending in 5 above 10^7.
    for (int i = 0; i < 1000; ++i) {
        // The whole part stays below 2^23 = 8388608, where floats are at most 0.5 apart, so the
        // added half is exact and the value is a true tie.
        values.push_back(static_cast<float>(1048576 + next() % 7340032) + 0.5f);
        // The largest value is 15999995, below 2^24, so each of these integers is exact. 10000015
        // lies halfway between 10000010 and 10000020 at seven digits and goes to the even
        // 10000020.
        values.push_back(static_cast<float>(10000000 + 10 * (next() % 600000) + 5));
    }

    int mismatches = 0;
    for (const float value : values) {
        if (std::isnan(value) || std::fabs(value) >= 0x1p96f) continue;  // saturation: tested below
        const std::string expected = SevenDigitText(value);
        const Decimal converted = Decimal::FromFloat(value);
        // Each mismatch is counted, but only the first ten are printed, so a broad failure stays
        // readable.
        if (converted.ToString() != expected && ++mismatches <= 10) {
            // The hexadecimal form identifies the exact float, which the rounded decimal form may
            // not.
            ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << " (" << value << ") gave "
                          << converted.ToString() << ", expected " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << values.size();
}

TEST_F(DecimalReports, FromFloatBeyondTheRangeSaturates) {
    EXPECT_EQ(Decimal::FromFloat(3.4e38f), Decimal::MaxValue());
    EXPECT_EQ(Decimal::FromFloat(-0x1p96f), Decimal::MinValue());
    EXPECT_EQ(Decimal::FromFloat(-std::numeric_limits<float>::infinity()), Decimal::MinValue());
    EXPECT_TRUE(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()).IsZero());
    // The three out-of-range inputs, infinity included, add one message between them, and NaN adds
    // the other.
    EXPECT_EQ(Messages().size(), 2U) << "both saturations are one kind of fault, NaN another";
}

TEST(DecimalToDoubleTest, ConvertsForDisplay) {
    // EXPECT_EQ allows no tolerance, so the conversion must land on the very double the compiler
    // picks for the literal.
    EXPECT_EQ(Decimal::Parse("0.1").ToDouble(), 0.1);
    EXPECT_EQ(Decimal::Parse("-123456789012345.6").ToDouble(), -123456789012345.6);
    EXPECT_EQ(Decimal::MaxValue().ToDouble(), 79228162514264337593543950335.0);
    EXPECT_EQ(Decimal::Parse("2.50").ToFloat(), 2.5f);
    // Seven digits are enough to get this float back, but not every one: 16777216 becomes
    // 16777220.
    EXPECT_EQ(Decimal::FromFloat(1.15f).ToFloat(), 1.15f);
}

}  // namespace
}  // namespace armory
