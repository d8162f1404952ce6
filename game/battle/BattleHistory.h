#pragma once

#include <array>
#include <string>
#include <string_view>

namespace armory {

// The stored record of the last three levels, oldest first: "LeaveBlood", "PassTime",
// "GunLevel" and "RequireGunLevel", each three numbers joined by ",".
class BattleHistory {
public:
    using Entries = std::array<double, 3>;

    // The three numbers under key; a value that does not hold three numbers is logged and read
    // as defaultText.
    static Entries Read(std::string_view key, const std::string& defaultText);
    // Drops the oldest entry and appends value (its text as stored).
    static void Append(std::string_view key, const std::string& value);

    static constexpr const char* kLeaveBlood = "LeaveBlood";
    static constexpr const char* kPassTime = "PassTime";
    static constexpr const char* kGunLevel = "GunLevel";
    static constexpr const char* kRequireGunLevel = "RequireGunLevel";
    static constexpr const char* kContinueWinTime = "ContinueWinTime";
    static constexpr const char* kAppendDefault = "1,1,1";

private:
    static bool Parse(const std::string& text, Entries& out);
};

}  // namespace armory
