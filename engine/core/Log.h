#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The one log of the game. Every line is kept in memory (tests and the script driver look for
// messages there) and written to the configured targets. Until a target is configured, only
// errors reach standard error. Main thread only.
class Log {
public:
    // Adds an output: a file path (appended to, created with its folder) or "-" for standard error.
    // Call once per wanted output; adding the same target twice has no effect. Returns false when
    // the file cannot be opened.
    static bool Configure(const std::string& target);
    // Drops all configured outputs, back to memory plus errors on standard error.
    static void ResetTargets();

    static void Info(std::string_view message);
    static void Error(std::string_view message);

    template <typename First, typename... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(std::string_view(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)));
    }
    template <typename First, typename... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(std::string_view(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)));
    }

    // The last n message texts, oldest first.
    static std::vector<std::string> Recent(std::size_t n);
    // Whether any line kept in memory contains text.
    static bool Contains(std::string_view text);
    static void ClearMemory();

    // Older lines are dropped from memory beyond this count (files keep everything).
    static constexpr std::size_t kMemoryLines = 20000;
};

}  // namespace engine
