#include "engine/assets/ContentError.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void ContentError::Fail(std::string_view message) {
    Log::Error(message);
    std::exit(kExitCode);
}

}  // namespace engine
