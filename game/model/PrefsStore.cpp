#include "game/model/PrefsStore.h"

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

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (true) {
        int value = 0;
        const auto [stop, error] = std::from_chars(at, end, value);
        if (error != std::errc()) return std::nullopt;
        values.push_back(value);
        if (stop == end) return values;
        if (*stop != ',') return std::nullopt;
        at = stop + 1;
    }
}

// The stored text of key parsed by parse, or the default when the key is absent or does not parse.
template <typename T, typename Parse>
T ReadText(engine::KeyValueStore& store, std::string_view key, const T& defaultValue, std::string_view kind,
           Parse parse) {
    if (!store.HasKey(key)) return defaultValue;
    const std::string text = store.GetString(key);
    if (std::optional<T> value = parse(text)) return std::move(*value);
    engine::Log::Error("Save key {} holds \"{}\", which is not {}; reading the default", key, text, kind);
    return defaultValue;
}

}  // namespace

engine::KeyValueStore& PrefsStore::Store() {
    engine::KeyValueStore* store = engine::Engine::Current().Store();
    assert(store && "the engine has no save");
    return *store;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}

std::string PrefsStore::GetString(std::string_view key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PrefsStore::SetBool(std::string_view key, bool value) {
    Store().SetString(key, std::string(value ? kTrue : kFalse));
}

bool PrefsStore::GetBool(std::string_view key, bool defaultValue) {
    engine::KeyValueStore& store = Store();
    if (!store.HasKey(key)) return defaultValue;
    return store.GetString(key) == kTrue;
}

void PrefsStore::SetDecimal(std::string_view key, const Decimal& value) {
    Store().SetString(key, value.ToString());
}

Decimal PrefsStore::GetDecimal(std::string_view key, const Decimal& defa) {
    return ReadText(Store(), key, defa, "a decimal", [](const std::string& text) -> std::optional<Decimal> {
        Decimal value;
        if (!Decimal::TryParse(text, value)) return std::nullopt;
        return value;
    });
}

void PrefsStore::SetDateTime(std::string_view key, const engine::DateTime& dt) {
    Store().SetString(key, dt.ToString());
}

engine::DateTime PrefsStore::GetDateTime(std::string_view key, const engine::DateTime& defaultValue) {
    return ReadText(Store(), key, defaultValue, "a date and time",
                    [](const std::string& text) -> std::optional<engine::DateTime> {
                        engine::DateTime value;
                        if (!engine::DateTime::TryParse(text, value)) return std::nullopt;
                        return value;
                    });
}

void PrefsStore::SetIntList(std::string_view key, const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    Store().SetString(key, std::move(text));
}

std::vector<int> PrefsStore::GetIntList(std::string_view key, const std::vector<int>& defaultValue) {
    return ReadText(Store(), key, defaultValue, "a list of integers", ParseIntList);
}

bool PrefsStore::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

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
    return day.ToString().substr(0, kDateLength) + std::string(name);
}

}  // namespace armory
