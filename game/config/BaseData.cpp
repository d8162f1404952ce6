/*
 * Parses a text table into a map of records and serves its columns as text, integers or floats.
 * Load builds the records in a local map, checks that they all have the same columns, and moves
 * them into m_dictData only when the whole file has passed. Lookups go through Find, whose error
 * text the Read methods pass on. The Get methods wrap the Read methods and turn a failure into a
 * ContentError, and InitData does the same for Load.
 */
#include "game/config/BaseData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/TextFile.h"

namespace armory {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
    // For "  a b\r" the first kept index is 2 and the last is 4, so three characters remain: "a
    // b". Blank text returns early, so the second search always finds something.
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    text = Trim(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars skips no white space and accepts no leading plus sign, hence the trim and the
    // failure of "+5". Requiring the parse to stop at the end rejects "12abc", and "12.5" as an
    // integer. A value too large for the type fails through the error code.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Relies on Fail not returning, since the value is read straight after it.
template <typename T>
T OrFail(engine::LoadResult<T> result) {
    if (!result) engine::ContentError::Fail(result.Error());
    return std::move(result.Value());
}

using Columns = std::map<std::string, std::string>;

struct Header {
    std::string id;
    int line;
};

// The first column one record has and the other lacks, if any.
const std::string* FirstMissing(const Columns& from, const Columns& in) {
    for (const auto& [name, value] : from) {
        if (!in.contains(name)) return &name;
    }
    return nullptr;
}

}  // namespace

void BaseData::InitData(const std::string& fileName) {
    if (const std::optional<std::string> error = Load(GetDataFilePath(fileName))) {
        engine::ContentError::Fail(*error);
    }
}

// The map sorts its keys as text, so "10" comes before "2"; callers that need numeric order must
// sort for themselves.
std::vector<std::string> BaseData::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_dictData.size());
    for (const auto& [key, columns] : m_dictData) keys.push_back(key);
    return keys;
}

std::string BaseData::GetDataFilePath(const std::string& fileName) {
    return engine::AssetPaths::StreamingAssetsDir().string() + "/Datas/" + fileName;
}

std::optional<std::string> BaseData::Load(const std::filesystem::path& file) {
    // The old content goes first, so every fault return below leaves an empty table with a count
    // of zero.
    m_num = 0;
    m_dictData.clear();
    m_file = file.string();
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) return m_file + ": cannot read the table file";

    const auto fault = [this](int line, const std::string& what) {
        return std::optional<std::string>(m_file + ":" + std::to_string(line) + ": " + what);
    };

    std::map<std::string, Columns> records;
    std::vector<Header> headers;  // in file order, for the column check below
    // Points into the records map. Adding records to a std::map does not move existing ones, so
    // the pointer stays valid until the next header replaces it.
    Columns* current = nullptr;
    int lineNumber = 0;
    // The loop also runs with start equal to the size, which gives an empty last line after a
    // final line feed. Setting start to end + 1 then passes the size and ends it. An empty file is
    // one blank line and loads as a table with no records.
    for (std::size_t start = 0; start <= text->size();) {
        ++lineNumber;
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        const std::string_view line(text->data() + start, end - start);
        start = end + 1;
        if (Trim(line).empty()) continue;

        // Only a bracket in the first column opens a record; an indented one is taken as a column
        // line.
        if (line.front() == '[') {
            // The last character is dropped whatever it is: lines end with a bare line feed.
            const std::string id(line.size() < 2 ? std::string_view()
                                                 : Trim(line.substr(1, line.size() - 2)));
            // "[ 7 ]" gives the ID "7", and a lone "[" gives an empty ID. try_emplace leaves an
            // existing record alone, so a duplicate is reported with the line of the first
            // definition.
            const auto [record, added] = records.try_emplace(id);
            if (!added) {
                const auto earlier = std::find_if(headers.begin(), headers.end(),
                                                  [&id](const Header& header) { return header.id == id; });
                return fault(lineNumber, "record " + Quoted(id) + " is already defined on line " +
                                             std::to_string(earlier->line));
            }
            headers.push_back({id, lineNumber});
            current = &record->second;
            continue;
        }

        if (current == nullptr) return fault(lineNumber, "column line before the first record header");
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fault(lineNumber, "column line without '='");
        // The name is not trimmed: "Gold =5" defines a column called "Gold " with the blank, which
        // a lookup for "Gold" does not find.
        const std::string_view name = line.substr(0, equals);
        const std::string_view rest = line.substr(equals + 1);
        // Text after a second '=' is not part of the value.
        const std::string_view value = rest.substr(0, rest.find('='));
        // For "a=b=c" the name is "a" and the value "b". White space in the value is kept here and
        // trimmed only for numbers. A repeated column is a fault, so neither value silently wins.
        if (!current->try_emplace(std::string(name), value).second) {
            return fault(lineNumber,
                         "column " + Quoted(name) + " appears twice in record " + Quoted(headers.back().id));
        }
    }

    // Every record lists the columns of the first one, so a getter never meets a hole.
    if (!headers.empty()) {
        const Header& first = headers.front();
        const Columns& reference = records.at(first.id);
        const std::string firstRecord =
            "record " + Quoted(first.id) + " (line " + std::to_string(first.line) + ")";
        // Comparing in both directions finds missing as well as extra columns. The first record is
        // compared with itself too, which always passes.
        for (const Header& header : headers) {
            const Columns& columns = records.at(header.id);
            if (const std::string* missing = FirstMissing(reference, columns)) {
                return fault(header.line, "record " + Quoted(header.id) + " lacks column " +
                                              Quoted(*missing) + " that " + firstRecord + " has");
            }
            if (const std::string* extra = FirstMissing(columns, reference)) {
                return fault(header.line, "record " + Quoted(header.id) + " has column " + Quoted(*extra) +
                                              " that " + firstRecord + " lacks");
            }
        }
    }

    m_dictData = std::move(records);
    m_num = static_cast<int>(headers.size());
    return std::nullopt;
}

std::string BaseData::Describe(const std::string& key, const std::string& column) const {
    return m_file + ": record " + Quoted(key) + ", column " + Quoted(column);
}

engine::LoadResult<std::string> BaseData::Find(const std::string& key, const std::string& column) const {
    const auto record = m_dictData.find(key);
    if (record == m_dictData.end()) {
        return engine::LoadResult<std::string>::Failure(Describe(key, column) + ": no such record");
    }
    // After a successful load all records share one set of columns, so a column missing here is
    // missing from the whole table.
    const auto value = record->second.find(column);
    if (value == record->second.end()) {
        return engine::LoadResult<std::string>::Failure(Describe(key, column) + ": no such column");
    }
    return engine::LoadResult<std::string>::Success(value->second);
}

engine::LoadResult<int> BaseData::ReadInt(const std::string& key, const std::string& column) const {
    const engine::LoadResult<std::string> text = Find(key, column);
    // Passes on the message from Find, so a missing record or column is not reported as a bad
    // number.
    if (!text) return engine::LoadResult<int>::Failure(text.Error());
    int value = 0;
    if (!ParseNumber(text.Value(), value)) {
        return engine::LoadResult<int>::Failure(Describe(key, column) + ": " + Quoted(text.Value()) +
                                                " is not an integer");
    }
    return engine::LoadResult<int>::Success(value);
}

engine::LoadResult<float> BaseData::ReadFloat(const std::string& key, const std::string& column) const {
    const engine::LoadResult<std::string> text = Find(key, column);
    if (!text) return engine::LoadResult<float>::Failure(text.Error());
    float value = 0.0f;
    // from_chars also takes "inf" and "nan", which no designer means.
    if (!ParseNumber(text.Value(), value) || !std::isfinite(value)) {
        return engine::LoadResult<float>::Failure(Describe(key, column) + ": " + Quoted(text.Value()) +
                                                  " is not a number");
    }
    return engine::LoadResult<float>::Success(value);
}

engine::LoadResult<std::string> BaseData::ReadString(const std::string& key,
                                                     const std::string& column) const {
    return Find(key, column);
}

int BaseData::GetInt(const std::string& key, const std::string& column) const {
    return OrFail(ReadInt(key, column));
}

float BaseData::GetFloat(const std::string& key, const std::string& column) const {
    return OrFail(ReadFloat(key, column));
}

std::string BaseData::GetString(const std::string& key, const std::string& column) const {
    return OrFail(ReadString(key, column));
}

std::string BaseData::GetQuoted(const std::string& key, const std::string& column) const {
    const std::string text = GetString(key, column);
    // Four characters such as "ab" with its quotes become the two inside. The raw value is neither
    // trimmed nor checked for quotes, so they must be its first and last characters. Anything
    // shorter than two characters gives an empty string.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

}  // namespace armory
