#include "game/core/Decimal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>

namespace armory {
namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();
constexpr U128 kMaxMantissa = (U128(1) << 96) - 1;
// 2^96 written with one digit less, rounded: what a mantissa that carried past 96 bits becomes.
constexpr U128 kCarriedMantissa = kMaxMantissa / 10 + 1;
constexpr int kMaxScale = Decimal::kMaxScale;

constexpr std::array<std::uint64_t, 20> kPow10U64 = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t value = 1;
    for (std::uint64_t& power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}();

constexpr std::array<U128, kMaxScale + 1> kPow10 = [] {
    std::array<U128, kMaxScale + 1> powers{};
    U128 value = 1;
    for (U128& power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}();

// kScaleLimit[n]: the largest mantissa that still fits after multiplying by 10^n.
constexpr std::array<U128, kMaxScale + 1> kScaleLimit = [] {
    std::array<U128, kMaxScale + 1> limits{};
    for (std::size_t n = 0; n < limits.size(); ++n) limits[n] = kMaxMantissa / kPow10[n];
    return limits;
}();

constexpr std::array<double, kMaxScale + 1> kDoublePow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void WriteToStderr(const std::string& message) {
    std::fprintf(stderr, "Decimal: %s\n", message.c_str());
}

std::atomic<Decimal::DiagnosticSink> g_Sink{&WriteToStderr};

// Each kind of fault is reported once per run: gold stuck at the maximum would otherwise add a
// log line every frame. The messages are string literals, so their addresses tell them apart.
std::atomic<const char*> g_Reported[8];

void Report(const char* message) {
    for (auto& slot : g_Reported) {
        const char* seen = slot.load(std::memory_order_relaxed);
        if (seen == message) return;
        if (seen == nullptr) {
            if (slot.compare_exchange_strong(seen, message)) break;
            if (seen == message) return;
        }
    }
    g_Sink.load(std::memory_order_relaxed)(message);
}

// (hi:lo) / divisor for hi < divisor; the remainder goes to `remainder`.
inline std::uint64_t DivRem128By64(std::uint64_t hi, std::uint64_t lo, std::uint64_t divisor,
                                   std::uint64_t& remainder) {
#if defined(__x86_64__)
    // One hardware divide; the library call for 128-bit division is several times slower.
    std::uint64_t quotient;
    __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : "a"(lo), "d"(hi), [d] "rm"(divisor) : "cc");
    return quotient;
#else
    const U128 dividend = (U128(hi) << 64) | lo;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    remainder = static_cast<std::uint64_t>(dividend - U128(quotient) * divisor);
    return quotient;
#endif
}

// Divides a mantissa (below 2^96) by the constant P if that leaves no remainder.
template <std::uint32_t P>
bool DivideExactly(U128& value) {
    constexpr std::uint32_t kTwos = (1U << std::countr_zero(P)) - 1;
    const auto lo = static_cast<std::uint32_t>(value);
    if ((lo & kTwos) != 0) return false;  // 10^n is divisible by 2^n: a cheap first test
    const auto hi = static_cast<std::uint64_t>(value >> 32);
    const std::uint64_t highQuotient = hi / P;
    const std::uint64_t rest = ((hi - highQuotient * P) << 32) | lo;
    const std::uint64_t lowQuotient = rest / P;
    if (rest != lowQuotient * P) return false;
    value = (U128(highQuotient) << 32) | lowQuotient;
    return true;
}

// Removes trailing zeros while the scale allows it.
void StripZeros(U128& mantissa, int& scale) {
    if (scale == 0 || !DivideExactly<10>(mantissa)) return;  // most quotients end in another digit
    --scale;
    while (scale >= 8 && DivideExactly<100000000>(mantissa)) scale -= 8;
    if (scale >= 4 && DivideExactly<10000>(mantissa)) scale -= 4;
    if (scale >= 2 && DivideExactly<100>(mantissa)) scale -= 2;
    if (scale >= 1 && DivideExactly<10>(mantissa)) scale -= 1;
}

// A 192-bit unsigned integer, least significant word first: wide enough for every exact intermediate
// (a 96-bit mantissa times another, or times 10^28).
struct U192 {
    std::uint64_t w[3] = {0, 0, 0};

    static U192 From(U128 value) {
        return U192{{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0}};
    }

    bool FitsMantissa() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    U128 Low128() const { return (U128(w[1]) << 64) | w[0]; }

    int BitLength() const {
        for (int i = 2; i >= 0; --i) {
            if (w[i] != 0) return 64 * i + 64 - std::countl_zero(w[i]);
        }
        return 0;
    }

    // Divides in place by the constant P < 2^32 and returns the remainder. Working in 32-bit halves
    // lets the compiler turn every division into a multiplication.
    template <std::uint32_t P>
    std::uint32_t DivideBy() {
        std::uint64_t remainder = 0;
        for (int i = w[2] != 0 ? 2 : 1; i >= 0; --i) {
            const std::uint64_t high = (remainder << 32) | (w[i] >> 32);
            const std::uint64_t highQuotient = high / P;
            const std::uint64_t low = ((high - highQuotient * P) << 32) | (w[i] & 0xFFFFFFFF);
            const std::uint64_t lowQuotient = low / P;
            remainder = low - lowQuotient * P;
            w[i] = (highQuotient << 32) | lowQuotient;
        }
        return static_cast<std::uint32_t>(remainder);
    }

    // Divides in place by any 64-bit divisor and returns the remainder: one hardware divide a word.
    std::uint64_t DivideByWord(std::uint64_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = w[2] != 0 ? 2 : 1; i >= 0; --i)
            w[i] = DivRem128By64(remainder, w[i], divisor, remainder);
        return remainder;
    }

    constexpr U192 TimesTen() const {
        U192 product;
        U128 carry = 0;
        for (int i = 0; i < 3; ++i) {
            const U128 digit = U128(w[i]) * 10 + carry;
            product.w[i] = static_cast<std::uint64_t>(digit);
            carry = digit >> 64;
        }
        return product;
    }
};

U192 WideMultiply(U128 a, U128 b) {
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const U128 low = U128(a0) * b0;
    const U128 cross0 = U128(a0) * b1;
    const U128 cross1 = U128(a1) * b0;
    const U128 mid = (low >> 64) + static_cast<std::uint64_t>(cross0) + static_cast<std::uint64_t>(cross1);
    const U128 high = (mid >> 64) + (cross0 >> 64) + (cross1 >> 64) + U128(a1) * b1;
    return U192{
        {static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(mid), static_cast<std::uint64_t>(high)}};
}

U192 WideAdd(const U192& a, U128 b) {
    U192 sum;
    const U128 low = U128(a.w[0]) + static_cast<std::uint64_t>(b);
    const U128 mid = (low >> 64) + a.w[1] + static_cast<std::uint64_t>(b >> 64);
    sum.w[0] = static_cast<std::uint64_t>(low);
    sum.w[1] = static_cast<std::uint64_t>(mid);
    sum.w[2] = a.w[2] + static_cast<std::uint64_t>(mid >> 64);
    return sum;
}

// a - b for a >= b.
U192 WideSubtract(const U192& a, U128 b) {
    U192 difference;
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    difference.w[0] = a.w[0] - b0;
    const std::uint64_t borrow0 = a.w[0] < b0 ? 1 : 0;
    difference.w[1] = a.w[1] - b1 - borrow0;
    const std::uint64_t borrow1 = (a.w[1] < b1 || (a.w[1] == b1 && borrow0 != 0)) ? 1 : 0;
    difference.w[2] = a.w[2] - borrow1;
    return difference;
}

std::strong_ordering Compare(const U192& a, const U192& b) {
    for (int i = 2; i >= 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] <=> b.w[i];
    }
    return std::strong_ordering::equal;
}

// kFitLimit[n] = 2^96 * 10^n: the values that still need more than 96 bits once n digits are gone
// are those at or above it.
constexpr int kMostDroppedForBits = 29;  // 2^192 / 2^96 < 10^29
constexpr std::array<U192, kMostDroppedForBits> kFitLimit = [] {
    std::array<U192, kMostDroppedForBits> limits{};
    limits[0] = U192{{0, std::uint64_t{1} << 32, 0}};
    for (std::size_t n = 1; n < limits.size(); ++n) limits[n] = limits[n - 1].TimesTen();
    return limits;
}();

// The fewest low digits to drop so that a value of `bits` bits fits 96 bits.
int DigitsToFit(const U192& value, int bits) {
    if (bits <= 96) return 0;
    // A value of b bits needs at least ceil((b - 97) * log10(2)) digits dropped and at most one more;
    // 19728 / 65536 is just below log10(2).
    int drop = ((bits - 97) * 19728 + 65535) >> 16;
    while (drop < kMostDroppedForBits && Compare(value, kFitLimit[drop]) >= 0) ++drop;
    return drop;
}

// Drops as few low digits of an exact value as needed for the scale to be at most 28 and the mantissa
// to fit 96 bits, rounding ties to even. Fails when even scale 0 does not fit.
bool FitMantissa(U192 value, int scale, U128& mantissa, int& resultScale) {
    const int drop = std::max(scale - kMaxScale, DigitsToFit(value, value.BitLength()));
    if (drop > scale) return false;
    if (drop == 0) {
        mantissa = value.Low128();
        resultScale = scale;
        return true;
    }

    // At most 19 digits at a time, so each step is a 64-bit divide; what lies below the last step
    // only matters as "some" or "none".
    std::uint64_t remainder = 0;
    std::uint64_t half = 0;
    bool sticky = false;
    for (int left = drop; left > 0;) {
        const int step = std::min(left, 19);
        sticky = sticky || remainder != 0;
        remainder = value.DivideByWord(kPow10U64[step]);
        half = kPow10U64[step] / 2;
        left -= step;
    }
    U128 result = value.Low128();
    int dropped = drop;
    if (remainder > half || (remainder == half && (sticky || (result & 1) != 0))) {
        if (++result > kMaxMantissa) {
            if (dropped == scale) return false;
            result = kCarriedMantissa;
            ++dropped;
        }
    }
    mantissa = result;
    resultScale = scale - dropped;
    return true;
}

// kRoomByBits[b]: how many powers of ten any mantissa of b bits can take and still fit (the largest n
// with 2^b * 10^n <= 2^96). A given mantissa of b bits can take at most one more.
constexpr std::array<int, 97> kRoomByBits = [] {
    std::array<int, 97> room{};
    for (int bits = 0; bits <= 96; ++bits) {
        const U128 space = U128(1) << (96 - bits);
        int n = 0;
        while (n < kMaxScale && kPow10[n + 1] <= space) ++n;
        room[bits] = n;
    }
    return room;
}();

// The largest n <= most for which mantissa * 10^n still fits.
int ScaleRoom(U128 mantissa, int most) {
    most = std::min(most, kMaxScale);
    const auto high = static_cast<std::uint64_t>(mantissa >> 64);
    const int bits = high != 0 ? 128 - std::countl_zero(high)
                               : 64 - std::countl_zero(static_cast<std::uint64_t>(mantissa));
    const int n = std::min(most, kRoomByBits[bits]);
    return n < most && mantissa <= kScaleLimit[n + 1] ? n + 1 : n;
}

// Exactly eight digits (leading zeros included) of value < 10^8, starting at `first`.
void WriteEightDigits(std::uint32_t value, char* first) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    std::memcpy(first, &kDigitPairs[2 * (high / 100)], 2);
    std::memcpy(first + 2, &kDigitPairs[2 * (high % 100)], 2);
    std::memcpy(first + 4, &kDigitPairs[2 * (low / 100)], 2);
    std::memcpy(first + 6, &kDigitPairs[2 * (low % 100)], 2);
}

// Writes the digits so that they end just before `end`; returns the first one.
char* WriteDigits(std::uint64_t value, char* end) {
    char* p = end;
    while (value >= 100000000) {
        const std::uint64_t rest = value / 100000000;
        p -= 8;
        WriteEightDigits(static_cast<std::uint32_t>(value - rest * 100000000), p);
        value = rest;
    }
    auto small = static_cast<std::uint32_t>(value);
    while (small >= 100) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[2 * (small % 100)], 2);
        small /= 100;
    }
    if (small >= 10) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[2 * small], 2);
    } else {
        *--p = static_cast<char>('0' + small);
    }
    return p;
}

char* WriteDigits(U128 value, char* end) {
    if (value <= kU64Max) return WriteDigits(static_cast<std::uint64_t>(value), end);
    // Below 2^96 the high word is below 10^16, so one divide splits off the last 16 digits.
    constexpr std::uint64_t kSixteenDigits = 10000000000000000;
    std::uint64_t low;
    const std::uint64_t high = DivRem128By64(static_cast<std::uint64_t>(value >> 64),
                                             static_cast<std::uint64_t>(value), kSixteenDigits, low);
    WriteEightDigits(static_cast<std::uint32_t>(low % 100000000), end - 8);
    WriteEightDigits(static_cast<std::uint32_t>(low / 100000000), end - 16);
    return WriteDigits(high, end - 16);
}

// The divisor side of the long division. One that fits 64 bits keeps the remainder in one word and
// needs a single hardware divide per step; a wider one takes the general 128-bit path.
struct NarrowDivisor {
    using Remainder = std::uint64_t;
    static constexpr int kMostDigitsPerStep = 19;  // remainder * 10^19 < divisor * 2^64

    std::uint64_t value;

    // dividend / divisor; what is left goes to `remainder`.
    U128 Divide(U128 dividend, Remainder& remainder) const {
        const auto hi = static_cast<std::uint64_t>(dividend >> 64);
        const auto lo = static_cast<std::uint64_t>(dividend);
        if (hi < value) return DivRem128By64(hi, lo, value, remainder);
        const std::uint64_t low = DivRem128By64(hi % value, lo, value, remainder);
        return (U128(hi / value) << 64) | low;
    }

    // The next quotient digits: remainder * power / divisor.
    U128 Extend(Remainder& remainder, std::uint64_t power) const {
        const U128 scaled = U128(remainder) * power;
        return DivRem128By64(static_cast<std::uint64_t>(scaled >> 64), static_cast<std::uint64_t>(scaled),
                             value, remainder);
    }

    // 2 * remainder compared with the divisor, without overflowing.
    std::strong_ordering CompareHalf(Remainder remainder) const { return remainder <=> value - remainder; }
};

struct WideDivisor {
    using Remainder = U128;
    static constexpr int kMostDigitsPerStep = 9;  // remainder < 2^96, so remainder * 10^9 < 2^128

    U128 value;

    U128 Divide(U128 dividend, Remainder& remainder) const {
        const U128 quotient = dividend / value;
        remainder = dividend - quotient * value;
        return quotient;
    }

    U128 Extend(Remainder& remainder, std::uint64_t power) const {
        return Divide(remainder * power, remainder);
    }

    std::strong_ordering CompareHalf(Remainder remainder) const { return (remainder << 1) <=> value; }
};

// floor(significand * 2^binaryExponent * 10^power) and how the rest compares with one half, both
// exact. The callers keep the result below 10^8, so a negative power comes only with a value of 10^7 or
// more, which is a whole number (binaryExponent >= 0) below 2^96.
struct ScaledFloat {
    U128 whole;
    std::strong_ordering fraction;  // the rest against one half
};

ScaledFloat ScaleFloat(std::uint32_t significand, int binaryExponent, int power) {
    if (power < 0) {
        const U128 value = U128(significand) << binaryExponent;
        const U128 divisor = kPow10[-power];
        const U128 whole = value / divisor;
        return {whole, (value - whole * divisor) * 2 <=> divisor};
    }
    const U128 value = U128(significand) * kPow10[power];  // below 2^24 * 10^28 < 2^118
    if (binaryExponent >= 0) return {value << binaryExponent, std::strong_ordering::less};
    const int shift = -binaryExponent;  // at most 118: smaller values were turned away
    const U128 rest = value & ((U128(1) << shift) - 1);
    return {value >> shift, rest <=> (U128(1) << (shift - 1))};
}

enum class Rounding { ToZero, AwayFromZero, ToEven };
enum class ParseStatus { Ok, Malformed, OutOfRange };

}  // namespace

struct Decimal::Detail {
    static U128 Mantissa(const Decimal& d) { return (U128(d.m_High) << 64) | d.m_Low; }

    static Decimal Make(U128 mantissa, int scale, bool negative) {
        return Decimal(static_cast<std::uint64_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 64),
                       scale, negative && mantissa != 0);
    }

    static Decimal Saturated(bool negative) {
        Report("overflow: the result is beyond +-79228162514264337593543950335 and was saturated");
        return negative ? MinValue() : MaxValue();
    }

    static Decimal FromExact(const U192& value, int scale, bool negative) {
        U128 mantissa;
        int resultScale;
        if (!FitMantissa(value, scale, mantissa, resultScale)) return Saturated(negative);
        return Make(mantissa, resultScale, negative);
    }

    static Decimal AddAligned(U128 a, bool negativeA, U128 b, bool negativeB, int scale) {
        if (negativeA != negativeB)
            return a >= b ? Make(a - b, scale, negativeA) : Make(b - a, scale, negativeB);
        const U128 sum = a + b;
        if (sum <= kMaxMantissa) return Make(sum, scale, negativeA);
        // Below 2^97, so exactly one digit goes.
        if (scale == 0) return Saturated(negativeA);
        U192 wide = U192::From(sum);
        const std::uint32_t digit = wide.DivideBy<10>();
        U128 rounded = wide.Low128();
        if (digit > 5 || (digit == 5 && (rounded & 1) != 0)) ++rounded;
        return Make(rounded, scale - 1, negativeA);
    }

    // The exact sum at the larger scale, reduced only if it does not fit.
    static Decimal Add(const Decimal& a, const Decimal& b, bool negateB) {
        U128 small = Mantissa(a);
        U128 large = Mantissa(b);
        int smallScale = a.m_Scale;
        int largeScale = b.m_Scale;
        bool smallNegative = a.m_Negative;
        bool largeNegative = b.m_Negative != negateB;
        if (smallScale > largeScale) {
            std::swap(small, large);
            std::swap(smallScale, largeScale);
            std::swap(smallNegative, largeNegative);
        }
        if (smallScale != largeScale) {
            const int shift = largeScale - smallScale;
            const U192 aligned = small <= kU64Max && shift <= 19 ? U192::From(small * kPow10U64[shift])
                                                                 : WideMultiply(small, kPow10[shift]);
            if (!aligned.FitsMantissa()) {
                // At least 2^96, so it outweighs the other operand.
                const U192 sum =
                    smallNegative == largeNegative ? WideAdd(aligned, large) : WideSubtract(aligned, large);
                return FromExact(sum, largeScale, smallNegative);
            }
            small = aligned.Low128();
        }
        return AddAligned(small, smallNegative, large, largeNegative, largeScale);
    }

    static Decimal Multiply(const Decimal& a, const Decimal& b) {
        const U128 x = Mantissa(a);
        const U128 y = Mantissa(b);
        int scale = a.m_Scale + b.m_Scale;
        const bool negative = a.m_Negative != b.m_Negative;
        if (x <= kU32Max && y <= kU32Max) {
            // The reference type's short path: a zero keeps its scale, and a scale beyond 47 can only
            // round to zero, which it gives as a plain 0.
            std::uint64_t product = static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y);
            if (scale > kMaxScale) {
                if (scale > kMaxScale + 19) return Decimal();
                const std::uint64_t power = kPow10U64[scale - kMaxScale];
                const std::uint64_t remainder = product % power;
                product /= power;
                const std::uint64_t half = power / 2;
                if (remainder > half || (remainder == half && (product & 1) != 0)) ++product;
                scale = kMaxScale;
            }
            return Make(product, scale, negative);
        }
        if (x == 0 || y == 0) return Decimal();  // the reference type drops the scale here too
        if (x <= kU64Max && y <= kU64Max) {
            const U128 product = x * y;
            if (product <= kMaxMantissa && scale <= kMaxScale) return Make(product, scale, negative);
            return FromExact(U192::From(product), scale, negative);
        }
        return FromExact(WideMultiply(x, y), scale, negative);
    }

    // The last digit of a quotient that grew past 96 bits goes, rounded; false if there is no place left.
    static bool DropCarriedDigit(U128& quotient, int& scale, bool sticky) {
        if (scale <= 0) return false;  // at a negative scale the value is beyond the range anyway
        --scale;
        const auto digit = static_cast<unsigned>(quotient % 10);
        quotient /= 10;
        if (digit > 5 || (digit == 5 && (sticky || (quotient & 1) != 0))) ++quotient;
        return true;
    }

    // The reference type's long division: an exact quotient at the natural scale (dividend scale minus
    // divisor scale) is kept as it is, so 2.50 / 1 stays 2.50. Otherwise the quotient is taken to the
    // largest scale (at most 28) at which it fits, rounded half to even, and written with as few places
    // as represent it exactly.
    static Decimal Divide(const Decimal& a, const Decimal& b) {
        const U128 divisor = Mantissa(b);
        const bool negative = a.m_Negative != b.m_Negative;
        if (divisor == 0) {
            Report("division by zero: the result is 0");
            return Decimal();
        }
        const int scale = a.m_Scale - b.m_Scale;
        if (divisor <= kU64Max) {
            return LongDivide(Mantissa(a), NarrowDivisor{static_cast<std::uint64_t>(divisor)}, scale,
                              negative);
        }
        return LongDivide(Mantissa(a), WideDivisor{divisor}, scale, negative);
    }

    template <typename Divisor>
    static Decimal LongDivide(U128 dividend, const Divisor& divisor, int scale, bool negative) {
        typename Divisor::Remainder remainder;
        U128 quotient = divisor.Divide(dividend, remainder);
        bool extended = false;
        for (;;) {
            if (remainder == 0) {
                if (scale < 0) {
                    if (quotient > kScaleLimit[-scale]) return Saturated(negative);
                    quotient *= kPow10[-scale];
                    scale = 0;
                }
                break;
            }
            extended = true;
            const int step = std::min(Divisor::kMostDigitsPerStep, ScaleRoom(quotient, kMaxScale - scale));
            if (step == 0) {
                if (scale < 0) return Saturated(negative);
                const std::strong_ordering half = divisor.CompareHalf(remainder);
                if (half > 0 || (half == 0 && (quotient & 1) != 0)) {
                    if (++quotient > kMaxMantissa && !DropCarriedDigit(quotient, scale, true)) {
                        return Saturated(negative);
                    }
                }
                break;
            }
            const std::uint64_t power = kPow10U64[step];
            quotient = quotient * power + divisor.Extend(remainder, power);
            scale += step;
            if (quotient > kMaxMantissa) {
                if (!DropCarriedDigit(quotient, scale, remainder != 0)) return Saturated(negative);
                break;
            }
        }
        if (extended) StripZeros(quotient, scale);
        return Make(quotient, scale, negative);
    }

    static std::strong_ordering CompareMagnitude(const Decimal& a, const Decimal& b) {
        const U128 x = Mantissa(a);
        const U128 y = Mantissa(b);
        if (a.m_Scale == b.m_Scale) return x <=> y;
        if (a.m_Scale < b.m_Scale)
            return Compare(WideMultiply(x, kPow10[b.m_Scale - a.m_Scale]), U192::From(y));
        return Compare(U192::From(x), WideMultiply(y, kPow10[a.m_Scale - b.m_Scale]));
    }

    static Decimal RoundTo(const Decimal& value, int digits, Rounding mode) {
        digits = std::clamp(digits, 0, kMaxScale);
        if (value.m_Scale <= digits) return value;
        const U128 power = kPow10[value.m_Scale - digits];
        U128 remainder;
        U128 quotient = WideDivisor{power}.Divide(Mantissa(value), remainder);
        const U128 twice = remainder << 1;
        const bool up = mode == Rounding::AwayFromZero ? twice >= power
                        : mode == Rounding::ToEven ? twice > power || (twice == power && (quotient & 1) != 0)
                                                   : false;
        if (up) ++quotient;
        return Make(quotient, digits, value.m_Negative);
    }

    // Digits as the reference type's parser keeps them: up to 30 significant digits, the rest only
    // telling whether they were all zeros. `exponent` is the position of the decimal point counted from
    // the first significant digit.
    struct ParsedText {
        static constexpr int kKeptDigits = 30;
        std::array<std::uint8_t, kKeptDigits> digits{};
        int kept = 0;
        bool started = false;  // a non-zero digit was seen; zeros before it are not kept
        std::int64_t exponent = 0;
        bool nonZeroTail = false;
        bool negative = false;

        void Take(char ch, bool inFraction) {
            const auto digit = static_cast<std::uint8_t>(ch - '0');
            if (!started && digit == 0) {
                if (inFraction) --exponent;
                return;
            }
            started = true;
            if (kept < kKeptDigits) {
                digits[kept++] = digit;
            } else if (digit != 0) {
                nonZeroTail = true;
            }
            if (!inFraction) ++exponent;
        }
    };

    static bool Scan(std::string_view text, ParsedText& parsed) {
        const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
        std::size_t i = 0;
        if (i < text.size() && text[i] == '-') {
            parsed.negative = true;
            ++i;
        }
        const std::size_t integerStart = i;
        while (i < text.size() && isDigit(text[i])) parsed.Take(text[i++], false);
        if (i == integerStart) return false;
        if (i < text.size() && text[i] == '.') {
            const std::size_t fractionStart = ++i;
            while (i < text.size() && isDigit(text[i])) parsed.Take(text[i++], true);
            if (i == fractionStart) return false;
        }
        return i == text.size();
    }

    // The usual text in one pass: at most 28 significant digits and 28 places, which always fit. False
    // means "not handled here", not "malformed".
    static bool ParseShort(std::string_view text, Decimal& result) {
        const char* p = text.data();
        const char* const end = p + text.size();
        const bool negative = p != end && *p == '-';
        if (negative) ++p;
        std::uint64_t head = 0;  // the first 19 significant digits
        std::uint64_t tail = 0;  // up to 9 more
        int significant = 0;
        const auto readDigits = [&] {
            const char* const first = p;
            for (; p != end; ++p) {
                const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
                if (digit > 9) break;
                if (significant < 19) {
                    head = head * 10 + digit;
                    significant += head != 0 ? 1 : 0;
                } else {
                    tail = tail * 10 + digit;
                    if (++significant > kMaxScale) return std::ptrdiff_t{-1};
                }
            }
            return p - first;
        };
        if (readDigits() <= 0) return false;
        std::ptrdiff_t places = 0;
        if (p != end && *p == '.') {
            ++p;
            places = readDigits();
            if (places <= 0) return false;
        }
        if (p != end || places > kMaxScale) return false;
        const U128 mantissa =
            significant <= 19 ? U128(head) : U128(head) * kPow10U64[significant - 19] + tail;
        result = Make(mantissa, static_cast<int>(places), negative);
        return true;
    }

    static ParseStatus Parse(std::string_view text, Decimal& result, bool& negative) {
        if (ParseShort(text, result)) return ParseStatus::Ok;
        ParsedText parsed;
        const bool wellFormed = Scan(text, parsed);
        negative = parsed.negative;
        if (!wellFormed) return ParseStatus::Malformed;
        return FromLongText(parsed, result);
    }

    // More digits than fit: take as many as fit (at most 28 places), round the rest half to even.
    static ParseStatus FromLongText(const ParsedText& parsed, Decimal& result) {
        std::int64_t exponent = parsed.exponent;
        if (parsed.kept == 0) {
            result = Make(0, static_cast<int>(std::clamp<std::int64_t>(-exponent, 0, kMaxScale)), false);
            return ParseStatus::Ok;
        }
        if (exponent > kMaxScale + 1) return ParseStatus::OutOfRange;
        U128 mantissa = 0;
        int next = 0;
        while (exponent > 0 || (next < parsed.kept && exponent > -kMaxScale)) {
            const unsigned digit = next < parsed.kept ? parsed.digits[next] : 0;
            if (mantissa > (kMaxMantissa - digit) / 10) break;
            mantissa = mantissa * 10 + digit;
            if (next < parsed.kept) ++next;
            --exponent;
        }
        if (next < parsed.kept && parsed.digits[next] >= 5) {
            bool up = true;
            if (parsed.digits[next] == 5 && (mantissa & 1) == 0) {
                up = parsed.nonZeroTail ||
                     std::any_of(parsed.digits.begin() + next + 1, parsed.digits.begin() + parsed.kept,
                                 [](std::uint8_t d) { return d != 0; });
            }
            if (up && ++mantissa > kMaxMantissa) {
                mantissa = kCarriedMantissa;
                ++exponent;
            }
        }
        if (exponent > 0) return ParseStatus::OutOfRange;
        if (exponent <= -(kMaxScale + 1)) {
            result = Make(0, kMaxScale, false);
        } else {
            result = Make(mantissa, static_cast<int>(-exponent), parsed.negative);
        }
        return ParseStatus::Ok;
    }
};

Decimal Decimal::FromFloat(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 23) & 0xFF);
    const bool negative = (bits >> 31) != 0;
    // Below 2^-95 the value is less than half of 10^-28 (zero and the subnormals included).
    if (biasedExponent < 127 - 95) return Decimal();
    if (biasedExponent >= 127 + 96) {
        if (std::isnan(value)) {
            Report("FromFloat of NaN: the result is 0");
            return Decimal();
        }
        return Detail::Saturated(negative);
    }

    // value = significand * 2^binaryExponent exactly, with 2^topBit <= value < 2^(topBit + 1).
    const std::uint32_t significand = (bits & 0x7FFFFF) | 0x800000;
    const int binaryExponent = biasedExponent - 150;
    const int topBit = biasedExponent - 127;
    // The power of ten that makes a 7-digit integer: 19728 / 65536 ~ log10(2) gives the decimal
    // exponent or one less, which the second try corrects. Tiny values stop at 28 places.
    int power = std::min(kMaxScale, 6 - ((topBit * 19728) >> 16));
    ScaledFloat scaled = ScaleFloat(significand, binaryExponent, power);
    if (scaled.whole >= 10000000) scaled = ScaleFloat(significand, binaryExponent, --power);

    U128 mantissa = scaled.whole;
    if (scaled.fraction > 0 || (scaled.fraction == 0 && (mantissa & 1) != 0)) ++mantissa;
    if (mantissa == 10000000) {  // 9999999.5 and up carried into an eighth digit
        mantissa = 1000000;
        --power;
    }
    if (mantissa == 0) return Decimal();
    // Below 2^96 seven digits always fit: the largest such float rounds to 7.922816e28.
    if (power < 0) return Detail::Make(mantissa * kPow10[-power], 0, negative);
    while (power > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --power;
    }
    return Detail::Make(mantissa, power, negative);
}

double Decimal::ToDouble() const noexcept {
    const double magnitude =
        (static_cast<double>(m_Low) + static_cast<double>(m_High) * 18446744073709551616.0) /
        kDoublePow10[m_Scale];
    return m_Negative ? -magnitude : magnitude;
}

float Decimal::ToFloat() const noexcept {
    return static_cast<float>(ToDouble());
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return Decimal::Detail::Add(a, b, false);
}
Decimal operator-(const Decimal& a, const Decimal& b) {
    return Decimal::Detail::Add(a, b, true);
}
Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal::Detail::Multiply(a, b);
}
Decimal operator/(const Decimal& a, const Decimal& b) {
    return Decimal::Detail::Divide(a, b);
}

Decimal Decimal::operator-() const noexcept {
    Decimal negated = *this;
    negated.m_Negative = !m_Negative && !IsZero();
    return negated;
}

bool operator==(const Decimal& a, const Decimal& b) noexcept {
    return a.m_Negative == b.m_Negative && Decimal::Detail::CompareMagnitude(a, b) == 0;
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
    if (a.m_Negative != b.m_Negative)
        return a.m_Negative ? std::weak_ordering::less : std::weak_ordering::greater;
    const std::strong_ordering magnitude = Decimal::Detail::CompareMagnitude(a, b);
    return a.m_Negative ? 0 <=> magnitude : magnitude <=> 0;
}

Decimal Decimal::Abs(const Decimal& value) noexcept {
    Decimal magnitude = value;
    magnitude.m_Negative = false;
    return magnitude;
}

Decimal Decimal::Truncate(const Decimal& value) noexcept {
    return Detail::RoundTo(value, 0, Rounding::ToZero);
}

Decimal Decimal::Round(const Decimal& value, int digits) noexcept {
    return Detail::RoundTo(value, digits, Rounding::AwayFromZero);
}

Decimal Decimal::RoundHalfEven(const Decimal& value, int digits) noexcept {
    return Detail::RoundTo(value, digits, Rounding::ToEven);
}

bool Decimal::TryParse(std::string_view text, Decimal& result) {
    bool negative = false;
    Decimal parsed;
    if (Detail::Parse(text, parsed, negative) != ParseStatus::Ok) return false;
    result = parsed;
    return true;
}

Decimal Decimal::Parse(std::string_view text) {
    bool negative = false;
    Decimal parsed;
    switch (Detail::Parse(text, parsed, negative)) {
        case ParseStatus::Ok:
            return parsed;
        case ParseStatus::OutOfRange:
            return Detail::Saturated(negative);
        case ParseStatus::Malformed:
            break;
    }
    Report("Parse of text that is not a decimal number: the result is 0");
    return Decimal();
}

std::string Decimal::ToString() const {
    // Room for any scale the field can hold, not only 0..28: no bit pattern can write outside.
    constexpr std::size_t kMostDigits = 29;  // below 2^96
    constexpr std::size_t kMostPlaces = std::numeric_limits<decltype(m_Scale)>::max();
    std::array<char, 1 + kMostDigits + 1 + kMostPlaces> text;  // sign, digits, point, leading zeros
    char* const end = text.data() + text.size();
    char* first = WriteDigits(Detail::Mantissa(*this), end);
    while (end - first <= m_Scale) *--first = '0';  // at least one digit before the point
    if (m_Scale > 0) {
        const std::ptrdiff_t integerDigits = (end - first) - m_Scale;
        std::memmove(first - 1, first, static_cast<std::size_t>(integerDigits));
        --first;
        first[integerDigits] = '.';
    }
    if (m_Negative) *--first = '-';
    return std::string(first, end);
}

void Decimal::SetDiagnosticSink(DiagnosticSink sink) noexcept {
    g_Sink.store(sink != nullptr ? sink : &WriteToStderr, std::memory_order_relaxed);
    // A new listener hears each kind of fault once again.
    for (auto& slot : g_Reported) slot.store(nullptr, std::memory_order_relaxed);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) {
    return out << value.ToString();
}

}  // namespace armory
