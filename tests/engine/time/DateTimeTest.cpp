/*
 * Checks DateTime from three sides: calendar arithmetic, text and Unix time. Expected values are
 * mostly built with FromCivil, so the first test pins that down by reading its fields back, and
 * the rest can then compare whole DateTime values. One test walks the full range from 0001-01-01
 * to 9999-12-31 against its own simple counter. The Unix conversions depend on the process-wide TZ
 * variable, so they use a fixture that sets a zone before converting and undoes it afterwards.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"

namespace engine {
namespace {

// Expected fields of one moment. The day of the week counts from Sunday as 0, so 1970-01-01, a
// Thursday, has 4.
struct Civil {
    int year, month, day, hour, minute, second, millisecond, dayOfWeek;
};

void ExpectFields(const DateTime& time, const Civil& c) {
    EXPECT_EQ(time.Year(), c.year);
    EXPECT_EQ(time.Month(), c.month);
    EXPECT_EQ(time.Day(), c.day);
    EXPECT_EQ(time.Hour(), c.hour);
    EXPECT_EQ(time.Minute(), c.minute);
    EXPECT_EQ(time.Second(), c.second);
    EXPECT_EQ(time.Millisecond(), c.millisecond);
    EXPECT_EQ(time.DayOfWeek(), c.dayOfWeek);
}

TEST(DateTimeTest, CivilFieldsReadBack) {
    // The weekday is the one value FromCivil is not given, so it checks the day count itself. The
    // dates include both ends of the range, a leap day, and 1900-03-01, which comes right after
    // the February of a century year without a leap day.
    const Civil cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},           {1970, 1, 1, 0, 0, 0, 0, 4},
        {1900, 3, 1, 12, 30, 15, 250, 4},   {2000, 1, 1, 8, 5, 9, 1, 6},
        {2024, 2, 29, 23, 59, 59, 999, 4},  {2024, 5, 3, 7, 0, 0, 0, 5},
        {9999, 12, 31, 23, 59, 59, 999, 5},
    };
    for (const Civil& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        ExpectFields(DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                     c);
    }
    // A default DateTime is the first moment of the calendar, not the Unix epoch.
    EXPECT_EQ(DateTime(), DateTime::FromCivil(1, 1, 1));
}

// Walks every day of the calendar: the day arithmetic, the field split and the month lengths
// must agree with each other everywhere, including all century and leap years.
TEST(DateTimeTest, EveryDayFollowsTheDayBefore) {
    DateTime day = DateTime::FromCivil(1, 1, 1);
    const DateTime last = DateTime::FromCivil(9999, 12, 31);
    // This counter knows nothing of day numbers: it moves by one day and carries into month and
    // year, taking only the month length from DateTime. 0001-01-01 is a Monday, hence the starting
    // weekday of 1.
    int year = 1, month = 1, dayOfMonth = 1, dayOfWeek = 1;
    // Testing before the step means the last pass lands on 9999-12-31 and AddDays is not asked to
    // go beyond it.
    while (day < last) {
        day = day.AddDays(1);
        dayOfWeek = (dayOfWeek + 1) % 7;
        if (++dayOfMonth > DateTime::DaysInMonth(year, month)) {
            dayOfMonth = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        // The day reached by adding is compared field by field, then rebuilt from the counter's
        // fields below, so both directions of the conversion are covered. Either failure ends the
        // test, as one wrong day would otherwise repeat through millions of later ones.
        if (day.Year() != year || day.Month() != month || day.Day() != dayOfMonth ||
            day.DayOfWeek() != dayOfWeek) {
            FAIL() << "after " << year << "-" << month << "-" << dayOfMonth << " came " << day.ToString();
        }
        ASSERT_EQ(day, DateTime::FromCivil(year, month, dayOfMonth));
    }
    EXPECT_EQ(year, 9999);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    // Years divisible by 100 are leap years only when 400 divides them too: 1900 is not, 2000 is.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
}

TEST(DateTimeTest, ArithmeticAcrossBoundaries) {
    const DateTime newYearsEve = DateTime::FromCivil(2024, 12, 31, 23, 59, 59, 500);
    EXPECT_EQ(newYearsEve.AddSeconds(0.5), DateTime::FromCivil(2025, 1, 1));
    // January takes 31 of the 60 days and February 2025 another 28, which makes 59, so the last
    // one reaches 1 March. The time of day stays as it was.
    EXPECT_EQ(newYearsEve.AddDays(60), DateTime::FromCivil(2025, 3, 1, 23, 59, 59, 500));
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1).AddSeconds(-1.5),
              DateTime::FromCivil(2024, 2, 29, 23, 59, 58, 500));
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1).AddDays(-1), DateTime::FromCivil(2024, 2, 29));
    EXPECT_EQ(DateTime::FromCivil(2023, 3, 1).AddDays(-1), DateTime::FromCivil(2023, 2, 28));
    // Rounded to the nearest millisecond, not cut off.
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 1).AddSeconds(0.0016).Millisecond(), 2);

    const DateTime start = DateTime::FromCivil(2024, 5, 3, 10, 0, 0);
    const DateTime later = DateTime::FromCivil(2024, 5, 4, 10, 0, 1, 250);
    // One day of 86400 s plus 1.25 s. The sign follows the order of the operands, so swapping them
    // negates the result.
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 86401.25);
    EXPECT_DOUBLE_EQ(start.SecondsSince(later), -86401.25);
    EXPECT_LT(start, later);
    EXPECT_NE(start, later);
    EXPECT_EQ(later.Date(), DateTime::FromCivil(2024, 5, 4));
}

TEST(DateTimeTest, TextRoundTrips) {
    // The year is padded to four digits and the 789 ms are left out of the text, so a round trip
    // is exact only down to the second, as the last case here shows.
    EXPECT_EQ(DateTime::FromCivil(7, 2, 3, 4, 5, 6, 789).ToString(), "0007-02-03 04:05:06");

    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse("2024-02-29 23:59:59", parsed));
    EXPECT_EQ(parsed, DateTime::FromCivil(2024, 2, 29, 23, 59, 59));
    // A T is accepted in place of the space between date and time.
    ASSERT_TRUE(DateTime::TryParse("9999-12-31T00:00:01", parsed));
    EXPECT_EQ(parsed, DateTime::FromCivil(9999, 12, 31, 0, 0, 1));
    ASSERT_TRUE(DateTime::TryParse(DateTime::FromCivil(1999, 9, 9, 9, 9, 9, 999).ToString(), parsed));
    EXPECT_EQ(parsed, DateTime::FromCivil(1999, 9, 9, 9, 9, 9));
}

TEST(DateTimeTest, MalformedTextIsRejected) {
    // The cases cover fields out of range, days their month does not have, and wrong layout:
    // missing padding, missing seconds, trailing characters, other separators. The ones with a
    // sign or a letter inside a field matter because a lenient number reader would take "+024" as
    // 24 or stop quietly after the 0 of "0a".
    const char* cases[] = {
        "",
        "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",
        "2023-02-29 00:00:00",
        "2024-02-30 00:00:00",
        "1900-02-29 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-00 00:00:00",
        "0000-01-01 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 23:60:00",
        "2024-01-01 23:59:60",
        "2024-1-01 00:00:00",
        "2024-01-01 00:00",
        "2024-01-01 00:00:00 ",
        "2024-01-01 00:00:00.000",
        "2024-01-01_00:00:00",
        "2024/01/01 00:00:00",
        "+024-01-01 00:00:00",
        "2024-01-01 0a:00:00",
        "2024-01-01 -1:00:00",
    };
    for (const char* text : cases) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << '"' << text << '"';
    }
}

// Unix conversions go through the C library's zone rules; each case pins TZ to a POSIX rule so
// no zone database is needed.
class DateTimeZoneTest : public ::testing::Test {
protected:
    // The variable must be in place before tzset, which makes the C library read TZ again. Calling
    // this again in one test replaces the previous zone.
    void UseZone(const std::string& rule) {
        m_Zone.emplace("TZ", rule);
        tzset();
    }
    // The guard goes first and tzset second. In the other order the C library would keep the
    // test's zone for whatever runs next in the process.
    void TearDown() override {
        m_Zone.reset();
        tzset();
    }

private:
    std::optional<test::ScopedEnvironmentVariable> m_Zone;
};

TEST_F(DateTimeZoneTest, UnixSecondsConvertThroughTheLocalZone) {
    struct Case {
        const char* zone;
        std::int64_t unixSeconds;
        DateTime local;
    };
    // POSIX offsets are what must be added to local time to get UTC, so their sign looks reversed:
    // CST-8 is eight hours ahead and EST5 five behind. 1714694400 is midnight UTC on 3 May 2024,
    // giving 08:00 that day in the first and 19:00 the day before in the second. The negative case
    // makes sure times before 1970 carry backwards into the right day.
    const Case cases[] = {
        {"UTC0", 0, DateTime::FromCivil(1970, 1, 1)},
        {"UTC0", -86401, DateTime::FromCivil(1969, 12, 30, 23, 59, 59)},
        {"UTC0", 1714694400, DateTime::FromCivil(2024, 5, 3)},
        {"CST-8", 1714694400, DateTime::FromCivil(2024, 5, 3, 8, 0, 0)},
        {"EST5", 1714694400, DateTime::FromCivil(2024, 5, 2, 19, 0, 0)},
        // Central Europe: one hour ahead in winter, two in summer.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1705316400, DateTime::FromCivil(2024, 1, 15, 12, 0, 0)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1719828000, DateTime::FromCivil(2024, 7, 1, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.unixSeconds));
        UseZone(c.zone);
        EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds), c.local);
        // The way back is unambiguous because no case falls in the hour that repeats when summer
        // time ends.
        EXPECT_EQ(c.local.ToUnixSeconds(), c.unixSeconds);
    }
}

TEST_F(DateTimeZoneTest, ToUnixSecondsDropsMilliseconds) {
    UseZone("UTC0");
    // 1.999 s gives 1; rounding would give 2.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1, 0, 0, 1, 999).ToUnixSeconds(), 1);
}

}  // namespace
}  // namespace engine
