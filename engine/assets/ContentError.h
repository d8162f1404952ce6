#pragma once

#include <string_view>

namespace engine {

// Shipped data that does not load is a broken build, not something the game can play around:
// the message is logged, also printed on standard error, and the process ends with exit code 2.
class ContentError {
public:
    [[noreturn]] static void Fail(std::string_view message);

    static constexpr int kExitCode = 2;
};

}  // namespace engine
