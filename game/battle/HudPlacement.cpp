/*
 * Converts window pixels to canvas units around the centre, for health bars and enemy arrows
 * alike.
 */
#include "game/battle/HudPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace armory {

engine::Vector3 HudPlacement::ScreenToCanvas(const engine::Vector3& screen, const engine::Canvas* canvas) {
    // Without a usable scale, pixels pass through 1:1. In a 1080x1920 window at scale 1.5, (840,
    // 1260) becomes (200, 200).
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const engine::Vector2 centre(static_cast<float>(engine::Camera::ScreenWidth()) * 0.5f,
                                 static_cast<float>(engine::Camera::ScreenHeight()) * 0.5f);
    return engine::Vector3((screen.x - centre.x) / scale, (screen.y - centre.y) / scale, 0.0f);
}

}  // namespace armory
