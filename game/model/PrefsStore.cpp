/*
 * Turns typed values into the key-value entries of the running engine's store and back, checking
 * what it reads before a model sees it. Most readers look the entry up, check its kind, parse the
 * text and test its range; text that fails goes to ReportMalformed, and the caller gets the
 * default. Inside a RestoreScope such a key is also put in a shared set of held keys, which
 * SetInt, SetFloat and SetString consult before writing. Bool, decimal, date and list writers go
 * through SetString, so they obey the same hold.
 */
#include "game/model/PrefsStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace armory {

namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";
constexpr std::size_t kDateLength = 10;  // "yyyy-MM-dd"
constexpr std::string_view kBlanks = " \t\r\n";

// The result is a view into the caller's buffer and must not outlive it. For "  42 " first is 2
// and the last non-blank is at 3, so the length is 3 - 2 + 1 = 2. Blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12abc" is refused although from_chars reads 12 from it.
    // Overflow comes back as an error code and is refused too, as is a leading '+'.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Plain decimal text: an optional '-', digits, optionally '.' and more digits.
bool IsDecimalText(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    // Without a point, find gives npos and substr(0, npos) takes the whole text as the integer
    // part.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits are needed on both sides of a point: "5." and ".5" fail, as does a lone "-". The
    // emptiness tests are needed because all_of is true for an empty part.
    return !whole.empty() && digits(whole) && digits(fraction) &&
           (point == std::string_view::npos || !fraction.empty());
}

// TryParse goes first; the shape check only decides whether a failure means too large, which
// saturates by sign, or not a number, which gives nullopt.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    text = Trim(text);
    Decimal value;
    if (Decimal::TryParse(text, value)) return value;
    // Well-formed but too large: as close as the decimal gets.
    if (IsDecimalText(text)) return text.starts_with('-') ? Decimal::MinValue() : Decimal::MaxValue();
    return std::nullopt;
}

}  // namespace

int PrefsStore::s_RestoreDepth = 0;
// The transparent comparator lets contains search by string_view without building a string for
// each write.
std::set<std::string, std::less<>> PrefsStore::s_HeldKeys;

PrefsStore::RestoreScope::RestoreScope() {
    ++s_RestoreDepth;
}

PrefsStore::RestoreScope::~RestoreScope() {
    // Scopes may nest. Holds from an inner scope last until the outermost one ends, then all are
    // dropped together and writes go through again.
    if (--s_RestoreDepth == 0) s_HeldKeys.clear();
}

engine::KeyValueStore& PrefsStore::Store() {
    engine::KeyValueStore* store = engine::Engine::Current().Store();
    assert(store && "the engine has no save");
    return *store;
}

bool PrefsStore::IsHeld(std::string_view key) {
    return s_HeldKeys.contains(key);
}

void PrefsStore::ReportMalformed(std::string_view key, const std::string& text, std::string_view what) {
    engine::Log::Error("Save key {} holds \"{}\", which is not {}; reading the default", key, text, what);
    engine::KeyValueStore& store = Store();
    const std::string backup = std::string(key) + std::string(engine::KeyValueStore::kBackupSuffix);
    // Writes straight to the store, past the hold check. Comparing first avoids rewriting the same
    // backup each time the bad text is read again; a different bad text replaces the older backup.
    if (!store.HasKey(backup) || store.GetString(backup) != text) store.SetString(backup, text);
    Hold(key);
}

// Outside a scope this does nothing, so a malformed key read during play can be overwritten at
// once.
void PrefsStore::Hold(std::string_view key) {
    if (s_RestoreDepth > 0) s_HeldKeys.emplace(key);
}

namespace {

// The key's value parsed by parse; the default when the key is absent or its value is malformed.
// A row the store itself could not read counts as malformed too (the store has logged and kept it).
// describe() says what the value should have been; it is only asked when the value is not.
template <typename T, typename Parse, typename Describe>
T ReadStored(engine::KeyValueStore& store, std::string_view key, const T& defaultValue, Describe describe,
             Parse parse, void (*report)(std::string_view, const std::string&, std::string_view),
             void (*hold)(std::string_view)) {
    const std::optional<engine::KeyValueStore::Entry> entry = store.Lookup(key);
    if (!entry) {
        // No entry can mean never stored or stored but unreadable. Only the second is held, so a
        // key that is simply new can still be written during a restore.
        if (store.WasUnreadable(key)) hold(key);
        return defaultValue;
    }
    if (std::optional<T> value = parse(*entry)) return std::move(*value);
    report(key, entry->value, describe());
    return defaultValue;
}

using Kind = engine::KeyValueStore::Kind;

}  // namespace

void PrefsStore::SetInt(std::string_view key, int value) {
    if (!IsHeld(key)) Store().SetInt(key, value);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue, IntRange valid) {
    const auto what = [&valid] {
        return valid.min == INT_MIN && valid.max == INT_MAX
                   ? std::string("an integer")
                   : fmt::format("an integer from {} to {}", valid.min, valid.max);
    };
    return ReadStored<int>(
        Store(), key, defaultValue, what,
        [&valid](const engine::KeyValueStore::Entry& entry) -> std::optional<int> {
            // The kind is tested before the text, so a string entry holding "7" is malformed here.
            // With kNotNegative, an integer entry "-3" parses but fails the range and gives the
            // default.
            if (entry.kind != Kind::Int) return std::nullopt;
            const std::optional<int> value = ParseInt(entry.value);
            if (!value || !valid.Contains(*value)) return std::nullopt;
            return value;
        },
        &ReportMalformed, &Hold);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (!IsHeld(key)) Store().SetFloat(key, value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    engine::KeyValueStore& store = Store();
    const std::optional<engine::KeyValueStore::Entry> entry = store.Lookup(key);
    // Only the kind is checked here; an absent key or a float entry is passed on to the store's
    // own GetFloat.
    if (entry && entry->kind != Kind::Float) {
        ReportMalformed(key, entry->value, "a number");
        return defaultValue;
    }
    return store.GetFloat(key, defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string value) {
    if (!IsHeld(key)) Store().SetString(key, std::move(value));
}

std::string PrefsStore::GetString(std::string_view key, const std::string& defaultValue) {
    engine::KeyValueStore& store = Store();
    const std::optional<engine::KeyValueStore::Entry> entry = store.Lookup(key);
    if (entry && entry->kind != Kind::String) {
        ReportMalformed(key, entry->value, "a text");
        return defaultValue;
    }
    return store.GetString(key, defaultValue);
}

void PrefsStore::SetBool(std::string_view key, bool value) {
    SetString(key, std::string(value ? kTrue : kFalse));
}

bool PrefsStore::GetBool(std::string_view key, bool defaultValue) {
    engine::KeyValueStore& store = Store();
    if (!store.HasKey(key)) return defaultValue;
    // The comparison is exact and untrimmed, and other text is not reported: " true" reads as
    // false with no backup made.
    return store.GetString(key) == kTrue;
}

void PrefsStore::SetDecimal(std::string_view key, const Decimal& value) {
    SetString(key, value.ToString());
}

Decimal PrefsStore::GetDecimal(std::string_view key, const Decimal& defa, const Decimal& lowest) {
    const auto what = [&lowest] {
        return lowest == Decimal::MinValue() ? std::string("a decimal")
                                             : "a decimal of at least " + lowest.ToString();
    };
    return ReadStored<Decimal>(
        Store(), key, defa, what,
        [&lowest](const engine::KeyValueStore::Entry& entry) -> std::optional<Decimal> {
            if (entry.kind != Kind::String) return std::nullopt;
            const std::optional<Decimal> value = ParseDecimal(entry.value);
            // Runs after saturation, so a hugely negative text becomes MinValue and is still
            // refused when lowest is 0.
            if (!value || *value < lowest) return std::nullopt;
            return value;
        },
        &ReportMalformed, &Hold);
}

void PrefsStore::SetDateTime(std::string_view key, const engine::DateTime& dt) {
    SetString(key, dt.ToString());
}

engine::DateTime PrefsStore::GetDateTime(std::string_view key, const engine::DateTime& defaultValue) {
    return ReadStored<engine::DateTime>(
        Store(), key, defaultValue, [] { return std::string("a date and time"); },
        [](const engine::KeyValueStore::Entry& entry) -> std::optional<engine::DateTime> {
            engine::DateTime value;
            if (entry.kind != Kind::String || !engine::DateTime::TryParse(Trim(entry.value), value))
                return std::nullopt;
            return value;
        },
        &ReportMalformed, &Hold);
}

void PrefsStore::SetIntList(std::string_view key, const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        // An empty text marks the first entry, since to_string never yields one: {3, 7} becomes
        // "3,7".
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    SetString(key, std::move(text));
}

// Does not use ReadStored because a bad entry must not cost the whole list: the good entries are
// returned even when the list is reported.
std::vector<int> PrefsStore::GetIntList(std::string_view key, const std::vector<int>& defaultValue,
                                        IntRange valid, std::optional<int> badEntry) {
    engine::KeyValueStore& store = Store();
    const std::optional<engine::KeyValueStore::Entry> entry = store.Lookup(key);
    if (!entry) {
        if (store.WasUnreadable(key)) Hold(key);
        return defaultValue;
    }
    if (entry->kind != Kind::String) {
        ReportMalformed(key, entry->value, "a list of integers");
        return defaultValue;
    }
    std::vector<int> values;
    // A blank text is a stored empty list, so it gives no entries instead of the default.
    if (Trim(entry->value).empty()) return values;
    bool malformed = false;
    std::string_view rest = entry->value;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::optional<int> value = ParseInt(rest.substr(0, comma));
        if (value && valid.Contains(*value)) {
            values.push_back(*value);
        } else {
            malformed = true;
            // Keeps later entries at their positions: "3,x,9" gives {3, 0, 9} with a badEntry of
            // 0, but {3, 9} without one. badEntry itself is not tested against valid.
            if (badEntry) values.push_back(*badEntry);
        }
        // Tested after the piece is handled so the last one counts. A trailing comma leaves an
        // empty last piece, which makes the list malformed.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (malformed) {
        ReportMalformed(key, entry->value,
                        fmt::format("a list of integers from {} to {}", valid.min, valid.max));
    }
    return values;
}

bool PrefsStore::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

// Deletion ignores holds, unlike the setters.
void PrefsStore::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PrefsStore::DeleteAll() {
    Store().DeleteAll();
}

void PrefsStore::Flush() {
    Store().Flush();
}

std::string PrefsStore::DayKey(const engine::DateTime& day, std::string_view name) {
    // Relies on ToString starting with the ten-character date; cutting the time off gives every
    // moment of one day the same key.
    return day.ToString().substr(0, kDateLength) + std::string(name);
}

}  // namespace armory
