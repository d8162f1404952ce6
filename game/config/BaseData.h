#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"

namespace armory {

// One shipped text table in memory: records keyed by ID, each a set of named columns with text
// values. Concrete tables derive from it and add one typed getter per column.
//
// Format: a line starting with '[' opens a record (its ID is the text between the first and the
// last character, trimmed); any other non-blank line is name=value for the record above it.
// Tables are shipped data, so anything malformed stops start-up with a message naming the file and
// line (InitData, Get*); Load and Read* report the same faults without stopping, for tools and tests.
class BaseData {
public:
    BaseData() = default;

    // Reads Datas/<fileName> from the streaming assets, replacing any earlier content.
    void InitData(const std::string& fileName);
    static std::string GetDataFilePath(const std::string& fileName);
    int GetDataNum() const { return m_num; }
    bool HasKey(const std::string& key) const { return m_dictData.contains(key); }
    // Every record ID, in text order.
    std::vector<std::string> Keys() const;

    // Reads and checks the file; on a fault the table is left empty and the message is returned.
    std::optional<std::string> Load(const std::filesystem::path& file);

    // The value of a column, converted; integers and floats may carry surrounding white space
    // (a '\r' from a file saved on Windows), floats use '.' whatever the locale.
    engine::LoadResult<int> ReadInt(const std::string& key, const std::string& column) const;
    engine::LoadResult<float> ReadFloat(const std::string& key, const std::string& column) const;
    engine::LoadResult<std::string> ReadString(const std::string& key, const std::string& column) const;

protected:
    // As Read*, but a missing record or column or a value that does not convert stops start-up.
    int GetInt(const std::string& key, const std::string& column) const;
    float GetFloat(const std::string& key, const std::string& column) const;
    std::string GetString(const std::string& key, const std::string& column) const;
    // Text columns are written between quotes; this drops the first and the last character.
    std::string GetQuoted(const std::string& key, const std::string& column) const;

    int m_num = 0;
    std::map<std::string, std::map<std::string, std::string>> m_dictData;

private:
    // The raw text of a column, or why there is none.
    engine::LoadResult<std::string> Find(const std::string& key, const std::string& column) const;
    std::string Describe(const std::string& key, const std::string& column) const;

    std::string m_file;
};

}  // namespace armory
