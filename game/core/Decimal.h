#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace armory {

// The integer types a Decimal converts from implicitly (not bool).
template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// Exact signed decimal for gold amounts: a 96-bit unsigned mantissa, a sign and a power-of-ten scale
// 0..28. Every operation rounds exactly like the common 128-bit decimal type, so amounts computed here
// agree digit for digit (and scale for scale) with the numbers the tables and saves were made with.
// Nothing throws: a result outside the range saturates and division by zero gives zero; both are
// reported through the diagnostic sink.
class Decimal {
public:
    using DiagnosticSink = void (*)(const std::string& message);

    static constexpr int kMaxScale = 28;

    constexpr Decimal() noexcept = default;

    // Implicit like an integer literal, so `gold + 100` reads naturally.
    template <WholeNumber T>
    constexpr Decimal(T value) noexcept  // NOLINT(google-explicit-constructor)
        : m_Low(Magnitude(value)), m_Negative(IsBelowZero(value)) {}

    // The float's exact value rounded to 7 significant digits (ties to even), as its own precision
    // warrants, without trailing zeros: 1e-5f is 0.00001. Beyond the range it saturates and NaN gives 0,
    // both reported.
    static Decimal FromFloat(float value);

    static constexpr Decimal MaxValue() noexcept { return Decimal(~0ULL, ~0U, 0, false); }
    static constexpr Decimal MinValue() noexcept { return Decimal(~0ULL, ~0U, 0, true); }

    double ToDouble() const noexcept;
    float ToFloat() const noexcept;

    int Scale() const noexcept { return m_Scale; }
    bool IsZero() const noexcept { return (m_Low | m_High) == 0; }
    bool IsNegative() const noexcept { return m_Negative; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const noexcept;

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // Compares values: 1.50 == 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept;

    static Decimal Abs(const Decimal& value) noexcept;
    // Towards zero, scale 0.
    static Decimal Truncate(const Decimal& value) noexcept;
    // To `digits` decimal places (clamped to 0..28), midpoints away from zero. A value that already has
    // no more places is returned unchanged, scale included.
    static Decimal Round(const Decimal& value, int digits) noexcept;
    // As Round, midpoints to the even neighbour.
    static Decimal RoundHalfEven(const Decimal& value, int digits) noexcept;

    // Plain text: optional '-', digits, optionally '.' and digits. Digits beyond what fits are rounded
    // (ties to even); a value beyond the range fails.
    static bool TryParse(std::string_view text, Decimal& result);
    // As TryParse; text beyond the range saturates and other bad text gives zero, both reported.
    static Decimal Parse(std::string_view text);
    // Every digit of the scale ("1.50", "0.00", "-1.5"), never an exponent; Parse reads it back exactly.
    std::string ToString() const;

    // Where overflow and division by zero are reported; nullptr restores the default (stderr).
    static void SetDiagnosticSink(DiagnosticSink sink) noexcept;

private:
    struct Detail;  // the arithmetic, in Decimal.cpp

    constexpr Decimal(std::uint64_t low, std::uint32_t high, int scale, bool negative) noexcept
        : m_Low(low), m_High(high), m_Scale(static_cast<std::uint8_t>(scale)), m_Negative(negative) {}

    template <typename T>
    static constexpr std::uint64_t Magnitude(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            const auto wide = static_cast<std::int64_t>(value);
            return wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

    template <typename T>
    static constexpr bool IsBelowZero(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return value < 0;
        } else {
            return false;
        }
    }

    std::uint64_t m_Low = 0;
    std::uint32_t m_High = 0;
    std::uint8_t m_Scale = 0;
    bool m_Negative = false;  // never set on zero
};

std::ostream& operator<<(std::ostream& out, const Decimal& value);

}  // namespace armory
