#pragma once

#include <climits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/Decimal.h"

namespace engine {
class KeyValueStore;
}

namespace armory {

// The values a stored integer may take; anything else is malformed.
struct StoredIntRange {
    int min = INT_MIN;
    int max = INT_MAX;
    bool Contains(int value) const { return value >= min && value <= max; }
};

// The typed face of the save (the running engine's key-value store). Every write reaches the store
// at once; the engine commits it at the end of the frame. An absent key reads as the default. A
// stored value that does not parse, or lies outside the range its reader allows, also reads as the
// default: it is logged with its key and its text is kept under the key plus ".bad", since a save
// we cannot read is lost progress, not a reason to stop. Main thread only.
class PrefsStore {
public:
    PrefsStore() = delete;

    using IntRange = StoredIntRange;
    static constexpr IntRange kAnyInt{};
    static constexpr IntRange kNotNegative{0, INT_MAX};
    // An amount of diamonds, stamina or seconds: never negative, with room to add to it.
    static constexpr IntRange kAmount{0, 1'000'000'000};

    // While one is alive (a model reading its keys at creation), writes to a key that was just read
    // as its default because it was malformed are held back: the stored text stays until the game
    // itself changes the value.
    class RestoreScope {
    public:
        RestoreScope();
        ~RestoreScope();
        RestoreScope(const RestoreScope&) = delete;
        RestoreScope& operator=(const RestoreScope&) = delete;
    };

    static void SetInt(std::string_view key, int value);
    // An integer key holding another kind is malformed.
    static int GetInt(std::string_view key, int defaultValue = 0, IntRange valid = kAnyInt);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");

    // Stored as "true" or "false"; any other text reads as false.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    // Stored as the decimal's full text, so value and scale read back exactly. Surrounding blanks
    // are ignored and a number beyond the decimal's range saturates; one below lowest is malformed.
    static void SetDecimal(std::string_view key, const Decimal& value);
    static Decimal GetDecimal(std::string_view key, const Decimal& defa = Decimal(),
                              const Decimal& lowest = Decimal::MinValue());
    // Stored as local "yyyy-MM-dd HH:mm:ss"; milliseconds are dropped.
    static void SetDateTime(std::string_view key, const engine::DateTime& dt);
    static engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& defaultValue = {});
    // Stored as the numbers joined by "," without blanks; an empty list is the empty text. Every
    // entry that parses (blanks aside) and lies in valid is kept; any other entry becomes badEntry,
    // or is dropped without one, and the list counts as malformed.
    static void SetIntList(std::string_view key, const std::vector<int>& values);
    static std::vector<int> GetIntList(std::string_view key, const std::vector<int>& defaultValue = {},
                                       IntRange valid = kAnyInt, std::optional<int> badEntry = std::nullopt);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits to disk now instead of at the end of the frame.
    static void Flush();

    // The key of a per-day counter: the day's date "yyyy-MM-dd" directly followed by the name.
    static std::string DayKey(const engine::DateTime& day, std::string_view name);

    // Logs that key holds text that is not what, keeps the text under the backup key and, inside a
    // RestoreScope, holds back writes to key. Readers call it; a model's own checks may too.
    static void ReportMalformed(std::string_view key, const std::string& text, std::string_view what);

private:
    static engine::KeyValueStore& Store();
    // Whether a write to key is held back by a RestoreScope.
    static bool IsHeld(std::string_view key);
    // Inside a RestoreScope, holds back writes to key.
    static void Hold(std::string_view key);

    static int s_RestoreDepth;
    static std::set<std::string, std::less<>> s_HeldKeys;
};

}  // namespace armory
