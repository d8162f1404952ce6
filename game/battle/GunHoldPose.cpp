/*
 * Picks the pose for a held gun, two vectors, by model name first and by gun type when the name
 * has no entry of its own.
 */
#include "game/battle/GunHoldPose.h"

#include <array>

namespace armory {

GunHoldPose GunHoldPose::For(std::string_view gunModel, int gunType) {
    struct Special {
        std::string_view model;
        GunHoldPose pose;
    };
    static constexpr std::array<Special, 7> kSpecial = {{
        {"Gun_01", {{-0.1f, -1.661f, 0.9f}, {-19.05f, -2.25f, 0.0f}}},
        {"Gun_02", {{-0.1f, -1.661f, 0.9f}, {-19.05f, -2.25f, 0.0f}}},
        {"Gun_08", {{-0.1f, -1.661f, 0.9f}, {-19.05f, -2.25f, 0.0f}}},
        {"Gun_14", {{-0.21f, -1.729f, 0.8f}, {-21.2f, -7.4f, 0.0f}}},
        {"Gun_15", {{-0.213f, -1.7f, 0.769f}, {-16.13f, -2.25f, 0.0f}}},
        {"Gun_16", {{-0.213f, -1.7f, 0.769f}, {-16.13f, -2.25f, 0.0f}}},
        {"Gun_17", {{-0.087f, -1.729f, 0.497f}, {-6.92f, 6.43f, 0.0f}}},
    }};
    // An exact, case-sensitive match wins over the type: "Gun_17" keeps its own pose even with
    // type 1.
    for (const Special& special : kSpecial)
        if (special.model == gunModel) return special.pose;
    constexpr int kHandgun = 1;
    if (gunType == kHandgun) return {{-0.008f, -1.729f, 0.412f}, {0.0f, 0.0f, 0.0f}};
    // Catches every type other than 1, unknown numbers included, so a pose is returned for any
    // input.
    return {{-0.12f, -1.729f, 0.67f}, {-16.07f, 5.05f, 0.0f}};
}

}  // namespace armory
