#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace armory {

// The little JSON the ad service reads and writes: one object whose values are texts, numbers,
// booleans or null. Error messages give the place of the fault, never the text around it: the
// settings file holds keys that must not reach the log.
class FlatJson {
public:
    using Value = std::variant<std::nullptr_t, bool, double, std::string>;
    using Object = std::map<std::string, Value, std::less<>>;

    FlatJson() = delete;

    // The object, or nothing with error set to what is wrong and where.
    static std::optional<Object> Parse(std::string_view text, std::string& error);
    // text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);
};

}  // namespace armory
