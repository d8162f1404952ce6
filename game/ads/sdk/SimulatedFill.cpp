#include "game/ads/sdk/SimulatedFill.h"

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "game/ads/AdSettings.h"

namespace armory {

std::optional<std::string> SimulatedFill::Roll() {
    if (!engine::Application::Main().InternetReachable()) return "No network connection";
    const double rate = AdSettings::Main().FillRate();
    // Draws only for a real chance, so rates 0 and 1 are exact and leave the random sequence alone.
    if (rate >= 1.0) return std::nullopt;
    if (rate > 0.0 && engine::Random::Current().Value() < rate) return std::nullopt;
    return "No fill";
}

}  // namespace armory
