#pragma once

#include "engine/math/MathTypes.h"

namespace armory {

class PlayerControllerComponent;

// How far a finger must drag to bring the player's view onto a point of the world: the driver's
// and the bot's aiming, done the way a person does it, by dragging.
class AimSolver {
public:
    // Degrees of turn still needed: x to the right, y up (0 when the view points at the point).
    static engine::Vector2 AngleTo(const PlayerControllerComponent& player, const engine::Vector3& point);
    // The drag step, in screen pixels, towards the point, at most maxPixels along each axis.
    static engine::Vector2 DragTowards(const PlayerControllerComponent& player, const engine::Vector3& point,
                                       float maxPixels);
    // Degrees of turn one pixel of drag gives at the battle's sensitivity.
    static float DegreesPerPixel();
};

}  // namespace armory
