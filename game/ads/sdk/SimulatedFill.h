#pragma once

#include <optional>
#include <string>

namespace armory {

// Whether one simulated ad load gets an ad: never without a network connection, otherwise with
// the configured fill rate, drawn from the engine's seeded random numbers so runs repeat.
class SimulatedFill {
public:
    SimulatedFill() = delete;

    // Nothing when the load succeeds, else the SDK's error text.
    static std::optional<std::string> Roll();
};

}  // namespace armory
