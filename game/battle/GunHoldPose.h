#pragma once

#include <string_view>

#include "engine/math/MathTypes.h"

namespace armory {

// Where the player's gun sits under "Cameras/NormalCamera/Weapon": a few models have their own
// place, the others one per class. The gun models are built to look right at this pose.
struct GunHoldPose {
    engine::Vector3 position;
    engine::Vector3 eulerDegrees;

    // gunType is the gun table's Type (1 = handgun).
    static GunHoldPose For(std::string_view gunModel, int gunType);
};

}  // namespace armory
