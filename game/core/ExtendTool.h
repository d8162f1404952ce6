#pragma once

#include <string>
#include <string_view>

#include "game/core/Decimal.h"

namespace armory {

// The short form of gold amounts with unit suffixes ("1.2k", "3.0ae") and the inverse readings the
// gold counter animation uses. Stateless.
class ExtendTool {
public:
    ExtendTool() = delete;

    // coin divided by the largest unit it reaches, rounded half away from zero to fixNum places, with
    // the lower-case suffix; below 1000 (and for negative amounts) the whole number without a suffix.
    static std::string GetFormatCoin(const Decimal& coin, int fixNum);
    // As GetFormatCoin with one place and upper-case suffixes.
    static std::string GetFormatCoinDaXie(const Decimal& coin);

    // The lower-case suffix a short form ends with, or "".
    static std::string GetUnit(std::string_view value);
    // The number in front of the suffix; 0 for text that is not such a number.
    static float FormatUnitToFolat(std::string_view value);
    // The text as a whole int32 number; 0 for anything else.
    static int FormatUnitToInit(std::string_view value);
};

}  // namespace armory
