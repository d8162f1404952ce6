#pragma once

#include <map>
#include <string>

namespace armory {

// One event an attribution SDK has sent, as its stand-in records it.
struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
    // Game seconds since start when it was sent.
    double gameTime = 0.0;
};

}  // namespace armory
