/*
 * Represents a date and time as one count of milliseconds, so comparing, adding and subtracting
 * are plain integer work. Calendar fields are not stored: CivilDate works them out from the day
 * number, and the time of day comes from the remainder. FromCivil goes the other way and does not
 * check its fields, which is why TryParse calls IsValid first. Only the Unix conversions involve a
 * time zone, and they leave its rules to the C library.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
// 86,400,000. The 64-bit type also widens the int factors multiplied by it, as in AddDays.
constexpr std::int64_t kMillisecondsPerDay = 86400 * kMillisecondsPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDay = 719162;

// C++ division rounds toward zero, which would put -1 millisecond on day 0; rounding down gives
// day -1, with the rest of the day still counted forwards.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 0001-01-01 of a Gregorian date (H. Hinnant's days_from_civil, shifted to our epoch).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Counts years from March, so that a leap day is the last day of its year; January and
    // February belong to the year before.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01, era 4 and day 135080 of it give 584388 + 135080 - 719468 = 0, so the result
    // is kUnixEpochDay.
    return era * 146097 + dayOfEra - 719468 + kUnixEpochDay;
}

// Reads a run of decimal digits; false if any character is not a digit.
bool ParseDigits(std::string_view text, int& value) {
    // Empty text would give 0 and true. TryParse passes two or four characters, too few to
    // overflow.
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // The int part reaches at most 86399 for valid fields; the multiplication by the 64-bit
    // constant then widens it.
    const std::int64_t timeOfDay =
        ((hour * 60 + minute) * 60 + second) * kMillisecondsPerSecond + millisecond;
    return DateTime(DaysFromCivil(year, month, day) * kMillisecondsPerDay + timeOfDay);
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

// 2024 and 2000 are leap years, 1900 is not.
bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range; with 0 days, no day of such a month is valid.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The length is tested first, so the fixed positions below all exist. On failure result keeps its
// old value.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':') {
        return false;
    }
    int year, month, day, hour, minute, second;
    if (!ParseDigits(text.substr(0, 4), year) || !ParseDigits(text.substr(5, 2), month) ||
        !ParseDigits(text.substr(8, 2), day) || !ParseDigits(text.substr(11, 2), hour) ||
        !ParseDigits(text.substr(14, 2), minute) || !ParseDigits(text.substr(17, 2), second) ||
        !IsValid(year, month, day, hour, minute, second)) {
        return false;
    }
    result = FromCivil(year, month, day, hour, minute, second);
    return true;
}

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        // Beyond what the C library can convert: no zone rule applies, count from the epoch.
        return DateTime((kUnixEpochDay * 86400 + unixSeconds) * kMillisecondsPerSecond);
    }
    // A leap second (60) is folded into the second before it.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // tm counts years from 1900 and months from 0.
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     second);
}

std::int64_t DateTime::ToUnixSeconds() const {
    const Civil civil = CivilDate();
    std::tm local{};
    local.tm_year = civil.year - 1900;
    local.tm_mon = civil.month - 1;
    local.tm_mday = civil.day;
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // A negative value asks mktime to find out whether daylight saving applies. A local time that
    // occurs twice when clocks go back has two time stamps, and mktime settles on one.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::int64_t DateTime::DayNumber() const {
    return FloorDiv(m_Milliseconds, kMillisecondsPerDay);
}

// Always 0 to 86,399,999, even for a negative count, because DayNumber rounds down.
std::int64_t DateTime::MillisecondOfDay() const {
    return m_Milliseconds - DayNumber() * kMillisecondsPerDay;
}

DateTime::Civil DateTime::CivilDate() const {
    // H. Hinnant's civil_from_days.
    const std::int64_t z = DayNumber() - kUnixEpochDay + 719468;
    // Undoes DaysFromCivil step by step, again with years that start in March.
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out the leap days before dividing. On the last day of an era, 146096,
    // they give (146096 - 100 + 4 - 1) / 365 = 399, where plain division would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month number with March as 0: day 306 gives 10, which becomes January below.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Each of these three repeats the whole conversion; code in this class that needs several fields
// calls CivilDate once, as ToString does.
int DateTime::Year() const {
    return CivilDate().year;
}
int DateTime::Month() const {
    return CivilDate().month;
}
int DateTime::Day() const {
    return CivilDate().day;
}
int DateTime::Hour() const {
    return static_cast<int>(MillisecondOfDay() / (3600 * kMillisecondsPerSecond));
}
// For 07:08:09 the day is 25,689,000 ms old: 428 full minutes, and 428 % 60 is 8.
int DateTime::Minute() const {
    return static_cast<int>(MillisecondOfDay() / (60 * kMillisecondsPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MillisecondOfDay() / kMillisecondsPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(MillisecondOfDay() % kMillisecondsPerSecond);
}

// Adding 8 shifts Monday to 1 and keeps the sum positive for negative day numbers: day -1 gives 7
// % 7 = 0, Sunday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((DayNumber() % 7 + 8) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(DayNumber() * kMillisecondsPerDay);
}

DateTime DateTime::TruncatedToSecond() const {
    return DateTime(m_Milliseconds - m_Milliseconds % kMillisecondsPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(m_Milliseconds + std::llround(seconds * static_cast<double>(kMillisecondsPerSecond)));
}

// A day is exactly 24 hours here, as no zone or daylight saving is involved.
DateTime DateTime::AddDays(int days) const {
    return DateTime(m_Milliseconds + days * kMillisecondsPerDay);
}

// Subtracts as integers first, so large counts lose no milliseconds when converted to double.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(m_Milliseconds - earlier.m_Milliseconds) /
           static_cast<double>(kMillisecondsPerSecond);
}

std::string DateTime::ToString() const {
    const Civil civil = CivilDate();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(),
                       Minute(), Second());
}

}  // namespace engine
