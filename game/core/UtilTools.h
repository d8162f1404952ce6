#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/time/DateTime.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace armory {

// Small time and text helpers shared by the models and views.
class UtilTools {
public:
    // "yyyy-MM-dd": the prefix of the per-day keys.
    static std::string ToTimeYYYYMMDD(const engine::DateTime& dateTime);
    // Current Unix time in whole seconds (UTC), from the game's wall clock.
    static std::int64_t GetTimestamp();
    // Seconds as "mm:ss"; both parts cut towards zero, each at least two digits (125 -> "02:05").
    static std::string ToSecond(double value);
    // True for an empty string or one of white space only.
    static bool IsNullOrEmpty(std::string_view value);
    // Where the camera shows a world point, in screen pixels from the bottom left; z is the
    // distance in front of the camera. The canvas is not needed for that.
    static engine::Vector3 WordToCanvasPos(const engine::Camera& camera, const engine::Canvas* canvas,
                                           const engine::Vector3& world);
};

// The game's diagnostic log at information level.
class Logw {
public:
    static void Log(std::string_view message);
};

}  // namespace armory
