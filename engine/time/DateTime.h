#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A local civil date and time (no time zone inside) with millisecond precision, proleptic
// Gregorian calendar, years 1 to 9999.
class DateTime {
public:
    DateTime() = default;

    // The fields must form a valid date and time (see IsValid).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Parses exactly "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss".
    static bool TryParse(std::string_view text, DateTime& result);

    // Local time of a Unix time stamp, in the process's time zone.
    static DateTime FromUnixSeconds(std::int64_t unixSeconds);
    // The Unix time stamp of this local time (whole seconds); daylight saving is worked out by the C library.
    std::int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;

    // Midnight of the same day.
    DateTime Date() const;
    // The same moment without its milliseconds.
    [[nodiscard]] DateTime TruncatedToSecond() const;
    // Rounded to the nearest millisecond.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddDays(int days) const;
    // Negative when earlier is in fact later.
    double SecondsSince(const DateTime& earlier) const;

    // "yyyy-MM-dd HH:mm:ss"; milliseconds are left out.
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };

    explicit DateTime(std::int64_t milliseconds) : m_Milliseconds(milliseconds) {}

    std::int64_t DayNumber() const;
    std::int64_t MillisecondOfDay() const;
    Civil CivilDate() const;

    // Since 0001-01-01 00:00:00.
    std::int64_t m_Milliseconds = 0;
};

}  // namespace engine
