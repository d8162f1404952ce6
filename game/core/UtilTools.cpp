/*
 * Formats dates and durations, tests text for blankness, and forwards clock, log and camera calls
 * to the engine. The helpers keep no state, so they can be called in any order.
 */
#include "game/core/UtilTools.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/WallClock.h"

namespace armory {

namespace {
// Like the "00" number pattern: at least two digits, a minus sign in front of them.
std::string TwoDigits(long long value) {
    char text[24];
    // The sign is written apart because %02lld counts it in the width: -5 would come out as "-5"
    // instead of "-05".
    if (value < 0) std::snprintf(text, sizeof text, "-%02lld", -value);
    else std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}
}  // namespace

std::string UtilTools::ToTimeYYYYMMDD(const engine::DateTime& dateTime) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", dateTime.Year(), dateTime.Month(), dateTime.Day());
    return text;
}

std::int64_t UtilTools::GetTimestamp() { return engine::WallClock::Main().UnixSeconds(); }

std::string UtilTools::ToSecond(double value) {
    // Minutes are not carried into hours: 3725 seconds gives "62:05".
    const auto minutes = static_cast<long long>(std::trunc(value / 60.0));
    const auto seconds = static_cast<long long>(std::trunc(std::fmod(value, 60.0)));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool UtilTools::IsNullOrEmpty(std::string_view value) {
    // An empty view never enters the loop, so it counts as blank too.
    for (char c : value)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

void Logw::Log(std::string_view message) { engine::Log::Info(message); }

engine::Vector3 UtilTools::WordToCanvasPos(const engine::Camera& camera, const engine::Canvas* /*canvas*/,
                                           const engine::Vector3& world) {
    return camera.WorldToScreenPoint(world);
}

}  // namespace armory
