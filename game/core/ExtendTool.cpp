/*
 * Turns Decimal gold amounts into short text with a unit suffix and reads such text back. Both
 * formatters go through FormatCoin, which picks the unit from a table and leaves rounding and zero
 * padding to WriteFixed. GetUnit and FormatUnitToFolat share SuffixOf, which matches lower-case
 * suffixes only, so "1.2K" has no unit and reads as 0.
 */
#include "game/core/ExtendTool.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace armory {
namespace {

struct Unit {
    Decimal threshold;
    std::string_view lower;
    std::string_view upper;
};

// Largest first. The last step is 10^26, a factor of 100 above "ad", so amounts up to 99.9ad exist.
const std::array<Unit, 9>& Units() {
    static const std::array<Unit, 9> units = [] {
        constexpr std::int64_t kBillion = 1'000'000'000;
        const Decimal e9 = kBillion;
        // Multiplied as Decimals because the larger thresholds do not fit in an int64, which ends
        // near 9.2 * 10^18.
        const Decimal e18 = e9 * e9;
        return std::array<Unit, 9>{{{e18 * 100'000'000, "ae", "AE"},
                                    {e18 * 1'000'000, "ad", "AD"},
                                    {e18 * 1'000, "ac", "AC"},
                                    {e18, "ab", "AB"},
                                    {e9 * 1'000'000, "aa", "AA"},
                                    {e9 * 1'000, "t", "T"},
                                    {e9, "b", "B"},
                                    {1'000'000, "m", "M"},
                                    {1'000, "k", "K"}}};
    }();
    return units;
}

// The suffixes GetUnit recognises, two-letter ones first so "aa" is not read as "a".
constexpr std::array<std::string_view, 9> kSuffixes = {"aa", "ab", "ac", "ad", "ae", "k", "m", "b", "t"};

// value written with exactly `places` digits after the point (none and no point for 0).
std::string WriteFixed(const Decimal& value, int places) {
    places = std::clamp(places, 0, Decimal::kMaxScale);
    const Decimal rounded = Decimal::Round(value, places);
    std::string text = rounded.ToString();
    // Pads to the requested width: a rounded 3 with scale 0 at one place gains the point and one
    // zero, giving "3.0".
    if (rounded.Scale() < places) {
        if (rounded.Scale() == 0) text += '.';
        text.append(static_cast<std::size_t>(places - rounded.Scale()), '0');
    }
    return text;
}

std::string FormatCoin(const Decimal& coin, int places, bool upperCase) {
    // The table descends, so the first threshold reached is the largest: 1250 at one place skips
    // "m", becomes 1.25 and gives "1.3k".
    for (const Unit& unit : Units()) {
        if (coin >= unit.threshold) {
            std::string text = WriteFixed(coin / unit.threshold, places);
            text += upperCase ? unit.upper : unit.lower;
            return text;
        }
    }
    return WriteFixed(coin, 0);
}

std::string_view SuffixOf(std::string_view value) {
    for (std::string_view suffix : kSuffixes) {
        if (value.ends_with(suffix)) return suffix;
    }
    return {};
}

}  // namespace

std::string ExtendTool::GetFormatCoin(const Decimal& coin, int fixNum) {
    return FormatCoin(coin, fixNum, false);
}

std::string ExtendTool::GetFormatCoinDaXie(const Decimal& coin) {
    return FormatCoin(coin, 1, true);
}

std::string ExtendTool::GetUnit(std::string_view value) {
    return std::string(SuffixOf(value));
}

float ExtendTool::FormatUnitToFolat(std::string_view value) {
    value.remove_suffix(SuffixOf(value).size());
    float number = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number, std::chars_format::fixed);
    // Parsing stops at the first character that does not fit, so "1.2x" fails the end check;
    // from_chars also accepts "inf" and "nan", which the finite check turns into 0.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return 0;
    return number;
}

int ExtendTool::FormatUnitToInit(std::string_view value) {
    int number = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // "12.5" stops at the point and a number beyond int range sets error, so both give 0.
    if (error != std::errc() || stop != end) return 0;
    return number;
}

}  // namespace armory
