#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>

namespace engine {

namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";
// A log file is kept to this size: a level writes a line per shot and per turn of every enemy,
// and a phone's storage must not fill with them. The two files before it are kept beside it
// ("armory.1.log", "armory.2.log"), the oldest dropped.
constexpr std::size_t kLogFileBytes = std::size_t{5} * 1024 * 1024;
constexpr std::size_t kOlderLogFiles = 2;
constexpr const char* kStandardError = "-";

struct LogState {
    LogState() { ResetSinks(); }

    void ResetSinks() {
        targets.clear();
        auto errors = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        errors->set_level(spdlog::level::err);
        logger = std::make_unique<spdlog::logger>("armory", std::move(errors));
        logger->set_pattern(kPattern);
        // Lines reach the file at once, so a crash does not swallow the last ones.
        logger->flush_on(spdlog::level::info);
    }

    void Remember(std::string_view message) {
        if (lines.size() >= Log::kMemoryLines) lines.pop_front();
        lines.emplace_back(message);
    }

    std::unique_ptr<spdlog::logger> logger;
    std::vector<std::string> targets;
    std::deque<std::string> lines;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

bool Log::Configure(const std::string& target) {
    LogState& state = State();
    if (std::find(state.targets.begin(), state.targets.end(), target) != state.targets.end()) return true;

    spdlog::sink_ptr sink;
    if (target == kStandardError) {
        sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    } else {
        try {
            // The file sink creates missing folders itself.
            sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(target, kLogFileBytes, kOlderLogFiles);
        } catch (const std::exception& e) {
            Error("Cannot open log file {}: {}", target, e.what());
            return false;
        }
    }
    sink->set_pattern(kPattern);

    auto& sinks = state.logger->sinks();
    // The first real target replaces the errors-only fallback on standard error.
    if (state.targets.empty()) sinks.clear();
    sinks.push_back(std::move(sink));
    state.targets.push_back(target);
    return true;
}

void Log::ResetTargets() {
    State().ResetSinks();
}

void Log::Info(std::string_view message) {
    LogState& state = State();
    state.Remember(message);
    state.logger->info(message);
}

void Log::Error(std::string_view message) {
    LogState& state = State();
    state.Remember(message);
    state.logger->error(message);
}

std::vector<std::string> Log::Recent(std::size_t n) {
    const auto& lines = State().lines;
    const std::size_t count = std::min(n, lines.size());
    return {lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()};
}

bool Log::Contains(std::string_view text) {
    const auto& lines = State().lines;
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log::ClearMemory() {
    State().lines.clear();
}

}  // namespace engine
