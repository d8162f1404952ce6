#include "engine/assets/ContentError.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void ContentError::Fail(std::string_view message) {
    Log::Error(message);
    // Whoever started the game sees why it stopped, whatever the log is configured to.
    const std::string line = "armory: " + std::string(message) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::exit(kExitCode);
}

}  // namespace engine
