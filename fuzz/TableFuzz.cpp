// The table reader: the input is a table file. Every record header and column name that appears in
// it is looked up afterwards with each getter, and quoted gold texts go through the decimal parser.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/config/BaseData.h"
#include "game/core/Decimal.h"

namespace {

using armory::fuzz::Check;

void Silent(const std::string&) {}

// The reader takes a file: one per process, rewritten for every input and removed at exit.
struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("armory-fuzz-table-" + std::to_string(getpid()) + ".txt");
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::filesystem::path& TableFile() {
    static const ScratchFile file;
    return file.path;
}

// Enough names to reach every getter path without making a large input quadratic.
constexpr std::size_t kMostNames = 64;

// Record IDs and column names as the text spells them, whatever the reader made of them.
void CollectNames(std::string_view text, std::vector<std::string>& records,
                  std::vector<std::string>& columns) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (records.size() >= kMostNames || columns.size() >= kMostNames) return;
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            records.emplace_back(
                line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            columns.emplace_back(line.substr(0, equals));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    armory::Decimal::SetDiagnosticSink(&Silent);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(TableFile(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    armory::BaseData table;
    const std::optional<std::string> error = table.Load(TableFile());
    if (error) {
        Check(error->find(TableFile().string()) == 0, "a table fault does not name the file: " + *error);
        return 0;
    }
    Check(table.GetDataNum() >= 0, "negative record count");

    std::vector<std::string> records;
    std::vector<std::string> columns;
    CollectNames(text, records, columns);
    for (const std::string& record : records) {
        for (const std::string& column : columns) {
            const auto integer = table.ReadInt(record, column);
            const auto number = table.ReadFloat(record, column);
            const auto value = table.ReadString(record, column);
            Check(integer || !integer.Error().empty(), "an integer fault without a message");
            Check(number || !number.Error().empty(), "a number fault without a message");
            if (value && value.Value().size() >= 2) {
                const std::string& quoted = value.Value();
                armory::Decimal gold;
                if (armory::Decimal::TryParse(std::string_view(quoted).substr(1, quoted.size() - 2), gold)) {
                    Check(gold.Scale() <= armory::Decimal::kMaxScale, "a gold text with scale beyond 28");
                }
            }
        }
    }
    return 0;
}
