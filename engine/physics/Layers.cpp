/*
 * Translates between layer numbers and names through one compile-time table indexed by number.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace engine {

namespace {

// Slots not assigned here stay empty, which marks a number as unnamed; 3 is the first of them.
constexpr std::array<std::string_view, Layers::kCount> kNames = [] {
    std::array<std::string_view, Layers::kCount> names{};
    names[Layers::kDefault] = "Default";
    names[Layers::kTransparentFX] = "TransparentFX";
    names[Layers::kIgnoreRaycast] = "Ignore Raycast";
    names[Layers::kWater] = "Water";
    names[Layers::kUI] = "UI";
    names[Layers::kPlayer] = "Player";
    names[Layers::kEnemy] = "Enemy";
    names[Layers::kMap] = "Map";
    names[Layers::kWeapon] = "Weapon";
    return names;
}();

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would equal the first unnamed slot and return 3 instead of
    // -1.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kCount; ++layer)
        if (kNames[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return kNames[static_cast<std::size_t>(layer)];
}

}  // namespace engine
