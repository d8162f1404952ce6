/*
 * Checks the small helpers for time text, dates, timestamps, blank strings, logging and projecting
 * a world point onto the screen. Each test calls a helper directly and compares the result with a
 * value worked out by hand. The wall clock is shared by the whole process, so the test that moves
 * it also puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"
#include "engine/time/WallClock.h"
#include "game/core/UtilTools.h"

using armory::UtilTools;

// Minutes are not carried into hours, so 3600 gives "60:00". Negative input is split by truncating
// division: -65 becomes -1 minute and -5 seconds, and each part keeps its own sign in front of two
// digits.
TEST(UtilTools, ToSecondWritesMinutesAndSecondsCutTowardsZero) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"}, {5, "00:05"}, {59.9, "00:59"}, {125, "02:05"}, {3600, "60:00"},
        {6000, "100:00"}, {-5, "00:-05"}, {-65, "-01:-05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UtilTools::ToSecond(seconds), text) << seconds;
}

TEST(UtilTools, DatePrefixAndTimestampComeFromTheWallClock) {
    EXPECT_EQ(UtilTools::ToTimeYYYYMMDD(engine::DateTime::FromCivil(2024, 5, 3, 23, 59, 59)), "2024-05-03");
    engine::WallClock& clock = engine::WallClock::Main();
    clock.SetManual(true);  // a still clock: no real second may tick between the reads
    const std::int64_t before = UtilTools::GetTimestamp();
    clock.Advance(90);
    EXPECT_EQ(UtilTools::GetTimestamp() - before, 90);
    // Takes the 90 seconds back while the clock is still manual, because later tests read the same
    // clock.
    clock.Advance(-90);
    clock.SetManual(false);
}

TEST(UtilTools, BlankTextCountsAsEmpty) {
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(""));
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(" \t\r\n"));
    EXPECT_FALSE(UtilTools::IsNullOrEmpty(" a "));
}

TEST(Logw, WritesToTheGameLog) {
    armory::Logw::Log("logw line 42");
    EXPECT_TRUE(engine::Log::Contains("logw line 42"));
}

TEST(UtilTools, WordToCanvasPosIsWhereTheCameraShowsThePoint) {
    engine::Engine engine;
    engine::Screen::SetSize(540, 960);
    engine::SceneObject& object = engine::SceneObject::Create("Camera");
    object.GetNode().SetPosition({0, 1, -10});
    const engine::Camera& camera = object.AddComponent<engine::Camera>();
    // Straight ahead is the screen centre; up in the world is up on the screen; z is the distance.
    const engine::Vector3 ahead = UtilTools::WordToCanvasPos(camera, nullptr, {0, 1, 0});
    EXPECT_NEAR(ahead.x, 270.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 480.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // At 10 units the half view is 10 * tan(30°) = 5.77 units high, so 2 units up is 0.346 of the
    // 480 pixel half screen: about 166 pixels above the centre, y near 646.
    const engine::Vector3 above = UtilTools::WordToCanvasPos(camera, nullptr, {0, 3, 0});
    EXPECT_NEAR(above.x, 270.0f, 1e-3f);
    // 2 units up at 10 units away with a 60 degree view of 960 pixels.
    EXPECT_NEAR(above.y, 480.0f + 2.0f / (10.0f * std::tan(glm::radians(30.0f))) * 480.0f, 0.01f);
    // The camera stands at z = -10 and looks towards +z, so this point is 10 units behind it. Only
    // the sign of z tells a caller that.
    EXPECT_LT(UtilTools::WordToCanvasPos(camera, nullptr, {0, 1, -20}).z, 0.0f) << "behind the camera";
}
