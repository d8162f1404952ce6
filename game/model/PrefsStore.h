#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/Decimal.h"

namespace engine {
class KeyValueStore;
}

namespace armory {

// The typed face of the save (the running engine's key-value store). Every write reaches the store
// at once; the engine commits it at the end of the frame. An absent key reads as the default, and
// so does a stored text that does not parse, with an error in the log naming the key: a save we
// cannot read is lost progress, not a reason to stop. Main thread only.
class PrefsStore {
public:
    PrefsStore() = delete;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");

    // Stored as "true" or "false"; any other text reads as false.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    // Stored as the decimal's full text, so value and scale read back exactly.
    static void SetDecimal(std::string_view key, const Decimal& value);
    static Decimal GetDecimal(std::string_view key, const Decimal& defa = Decimal());
    // Stored as local "yyyy-MM-dd HH:mm:ss"; milliseconds are dropped.
    static void SetDateTime(std::string_view key, const engine::DateTime& dt);
    static engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& defaultValue = {});
    // Stored as the numbers joined by "," without blanks; an empty list is the empty text.
    static void SetIntList(std::string_view key, const std::vector<int>& values);
    static std::vector<int> GetIntList(std::string_view key, const std::vector<int>& defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits to disk now instead of at the end of the frame.
    static void Flush();

    // The key of a per-day counter: the day's date "yyyy-MM-dd" directly followed by the name.
    static std::string DayKey(const engine::DateTime& day, std::string_view name);

private:
    static engine::KeyValueStore& Store();
};

}  // namespace armory
