/*
 * Turns a world point into a finger drag. AngleTo compares the direction from the player's camera
 * to the point with the camera's forward direction, as heading and elevation in degrees.
 * DragTowards divides that by the degrees one pixel turns and clamps each axis, giving a single
 * step towards the point.
 */
#include "game/battle/AimSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PlayerControllerComponent.h"

namespace armory {

namespace {

float Heading(const engine::Vector3& v) {
    // Measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    return glm::degrees(std::atan2(v.x, v.z));
}

float Elevation(const engine::Vector3& v) {
    return glm::degrees(std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)));
}

// The signed difference of two headings, in -180..180.
float Wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    // Going from heading 170 to -170 starts as -340 and ends as 20, the short way round.
    return degrees;
}

}  // namespace

float AimSolver::DegreesPerPixel() {
    const BattleManager* battle = BattleManager::GetInstance();
    // At sensitivity 0, or with no battle, a pixel turns about 0.096 degrees; at 4.2 it turns 0.5.
    return 0.5f / (5.2f - (battle ? battle->GetSensitive() : 0.0f));
}

engine::Vector2 AimSolver::AngleTo(const PlayerControllerComponent& player, const engine::Vector3& point) {
    const engine::Camera* camera = player.NormalCamera();
    if (!camera) return engine::Vector2(0.0f);
    const engine::Node& view = camera->GetNode();
    const engine::Vector3 forward = view.Forward();
    const engine::Vector3 wanted = point - view.Position();
    return engine::Vector2(Wrap(Heading(wanted) - Heading(forward)), Elevation(wanted) - Elevation(forward));
}

engine::Vector2 AimSolver::DragTowards(const PlayerControllerComponent& player, const engine::Vector3& point,
                                       float maxPixels) {
    const engine::Vector2 pixels = AngleTo(player, point) / DegreesPerPixel();
    return engine::Vector2(std::clamp(pixels.x, -maxPixels, maxPixels),
                           std::clamp(pixels.y, -maxPixels, maxPixels));
}

}  // namespace armory
