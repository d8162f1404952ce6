/*
 * Keeps short histories in PrefsStore as comma-joined text of three entries. Read parses the
 * stored text into numbers and falls back to the caller's default when that fails; Append works on
 * the text itself, dropping the first entry and adding the new one at the end.
 */
#include "game/battle/BattleHistory.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last part comma is npos, and substr cuts the huge count off at the end of the
        // text. Empty text gives one empty part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

bool BattleHistory::Parse(const std::string& text, Entries& out) {
    const std::vector<std::string> parts = Split(text);
    if (parts.size() != out.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::string& part = parts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        // The whole part must be a number, so "12x" fails. Entries before the bad one are already
        // written to out.
        if (error != std::errc() || end != part.data() + part.size()) return false;
    }
    return true;
}

BattleHistory::Entries BattleHistory::Read(std::string_view key, const std::string& defaultText) {
    Entries entries{};
    const std::string stored = PrefsStore::GetString(key, defaultText);
    if (Parse(stored, entries)) return entries;
    engine::Log::Error("{} holds \"{}\", not three numbers; read as {}", key, stored, defaultText);
    // Overwrites what the failed parse left behind, so defaultText must itself hold three numbers.
    Parse(defaultText, entries);
    return entries;
}

void BattleHistory::Append(std::string_view key, const std::string& value) {
    std::vector<std::string> parts = Split(PrefsStore::GetString(key, kAppendDefault));
    // A broken value starts over from the default history rather than growing or shrinking.
    if (parts.size() != 3) parts = Split(kAppendDefault);
    // With "3,5,7" stored, appending "9" gives "5,7,9".
    PrefsStore::SetString(key, parts[1] + "," + parts[2] + "," + value);
}

}  // namespace armory
