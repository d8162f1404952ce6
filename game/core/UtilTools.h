#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace armory {

// Small time and text helpers shared by the models and views.
class UtilTools {
public:
    // "yyyy-MM-dd": the prefix of the per-day keys.
    static std::string ToTimeYYYYMMDD(const engine::DateTime& dateTime);
    // Current Unix time in whole seconds (UTC), from the game's wall clock.
    static std::int64_t GetTimestamp();
    // Seconds as "mm:ss"; both parts cut towards zero, each at least two digits (125 -> "02:05").
    static std::string ToSecond(double value);
    // True for an empty string or one of white space only.
    static bool IsNullOrEmpty(std::string_view value);
};

// The game's diagnostic log at information level.
class Logw {
public:
    static void Log(std::string_view message);
};

}  // namespace armory
