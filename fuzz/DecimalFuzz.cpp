// Decimal text and arithmetic. The input is two lines, the operands; its first bytes are also read
// as a raw Decimal and as a float.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/core/Decimal.h"

namespace {

using armory::Decimal;
using armory::fuzz::Check;

void Silent(const std::string&) {}

bool Saturated(const Decimal& value) {
    return value == Decimal::MaxValue() || value == Decimal::MinValue();
}

// Text reads back as the same digits and scale.
void CheckText(const Decimal& value, const char* what) {
    Check(value.Scale() <= Decimal::kMaxScale, std::string(what) + ": scale beyond 28");
    const std::string text = value.ToString();
    Decimal back;
    Check(Decimal::TryParse(text, back), std::string(what) + ": ToString gives unreadable text " + text);
    Check(back.ToString() == text, std::string(what) + ": " + text + " reads back as " + back.ToString());
}

// Within what the rounding to 28 places and double precision allow, or saturated when beyond the range.
void CheckClose(const Decimal& result, double expected, double magnitude, const char* what) {
    constexpr double kMax = 79228162514264337593543950335.0;
    if (std::fabs(expected) > kMax * (1 + 1e-9)) {
        Check(Saturated(result), std::string(what) + ": beyond the range but not saturated");
        return;
    }
    if (std::fabs(expected) > kMax * (1 - 1e-9)) return;  // too close to the edge for double precision
    const double error = std::fabs(result.ToDouble() - expected);
    Check(error <= 1e-9 * magnitude + 1e-27, std::string(what) + ": " + result.ToString() + " is off");
}

void CheckArithmetic(const Decimal& a, const Decimal& b) {
    const double x = a.ToDouble();
    const double y = b.ToDouble();

    const Decimal sum = a + b;
    const Decimal difference = a - b;
    const Decimal product = a * b;
    CheckText(sum, "a + b");
    CheckText(difference, "a - b");
    CheckText(product, "a * b");
    CheckClose(sum, x + y, std::fabs(x) + std::fabs(y), "a + b");
    CheckClose(difference, x - y, std::fabs(x) + std::fabs(y), "a - b");
    CheckClose(product, x * y, std::fabs(x * y), "a * b");
    // Two values with at most 28 places differ by at least 10^-28, so the difference keeps the order.
    Check((a <=> b) == (difference <=> Decimal()), "a - b disagrees with a <=> b");

    const int scale = std::max(a.Scale(), b.Scale());
    if (sum.Scale() == scale && !Saturated(sum)) {
        const Decimal back = sum - b;
        if (back.Scale() == scale) Check(back == a, "a + b - b is not a");
    }
    if (!b.IsZero()) {
        const Decimal quotient = a / b;
        CheckText(quotient, "a / b");
        CheckClose(quotient, x / y, std::fabs(x / y), "a / b");
        if (product.Scale() == a.Scale() + b.Scale() && !Saturated(product)) {
            Check(product / b == a, "a * b / b is not a");
        }
    }
}

// Any bit pattern, a scale byte beyond 28 included, prints within bounds.
void CheckRawPattern(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, sizeof(Decimal)> bytes{};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    bytes[13] &= 1;  // the sign is a bool: only 0 and 1 are values of it
    const std::string text = std::bit_cast<Decimal>(bytes).ToString();
    Check(!text.empty(), "ToString of a raw pattern is empty");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Decimal::SetDiagnosticSink(&Silent);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view first = input.substr(0, newline);
    const std::string_view second = newline == std::string_view::npos ? "1" : input.substr(newline + 1);

    Decimal a;
    Decimal b;
    const bool readA = Decimal::TryParse(first, a);
    const bool readB = Decimal::TryParse(second, b);
    if (readA) CheckText(a, "a");
    if (readB) CheckText(b, "b");
    // Parse agrees with TryParse, and gives a value in every other case.
    if (readA) Check(Decimal::Parse(first).ToString() == a.ToString(), "Parse and TryParse disagree");
    CheckText(Decimal::Parse(first), "Parse");
    if (readA && readB) CheckArithmetic(a, b);

    CheckRawPattern(data, size);
    if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        CheckText(Decimal::FromFloat(value), "FromFloat");
    }
    return 0;
}
