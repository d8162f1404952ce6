/*
 * Copies a regular file's bytes unchanged into a string; an empty file gives an empty string, a
 * folder or unopenable file nothing.
 */
#include "engine/assets/TextFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace engine
