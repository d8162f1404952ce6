#pragma once

#include <string_view>

namespace engine {

// The 32 layers a scene object can be on, by number and by name. Cameras draw and rays test
// sets of them (LayerMask). Numbers without a name are free for later use.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kPlayer = 8;
    static constexpr int kEnemy = 9;
    static constexpr int kMap = 10;
    static constexpr int kWeapon = 11;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a number without a name or out of range.
    static std::string_view LayerToName(int layer);
};

}  // namespace engine
