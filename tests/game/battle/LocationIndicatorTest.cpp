/*
 * Checks where the arrow for an enemy outside the view is put and how far it is turned. OffScreen
 * works from the screen point, the centre and the half extents alone, so no camera or scene is
 * built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/LocationIndicator.h"

namespace armory {
namespace {

// The z of the point is its depth, negative behind the camera. The z of the expected position is
// not compared.
struct ArrowCase {
    const char* name;
    engine::Vector3 point;
    engine::Vector3 position;
    float angle;
};

// A 540x960 screen; the border is the whole half screen.
TEST(LocationIndicatorTest, TheArrowSitsOnTheBorderTowardsTheEnemyAndPointsAtIt) {
    const engine::Vector3 centre(270.0f, 480.0f, 0.0f);
    // Up and right: the offset (400, 400) shrinks until x reaches 270, giving (540, 750). Behind
    // the camera the offset is mirrored first, so a point 380 below the centre puts the arrow at
    // the top.
    const ArrowCase cases[] = {
        {"straight above", {270.0f, 1500.0f, 10.0f}, {270.0f, 960.0f, 0.0f}, 0.0f},
        {"behind the camera, below the centre", {270.0f, 100.0f, -10.0f}, {270.0f, 960.0f, 0.0f}, 0.0f},
        {"straight below", {270.0f, -300.0f, 10.0f}, {270.0f, 0.0f, 0.0f}, 180.0f},
        {"to the right", {900.0f, 480.0f, 10.0f}, {540.0f, 480.0f, 0.0f}, -90.0f},
        {"up and right, past the side", {670.0f, 880.0f, 10.0f}, {540.0f, 750.0f, 0.0f}, -45.0f},
        {"behind the camera, to the right", {900.0f, 480.0f, -10.0f}, {0.0f, 480.0f, 0.0f}, 90.0f},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LocationIndicator::Placement at =
            LocationIndicator::OffScreen(c.point, centre, {270.0f, 480.0f});
        EXPECT_NEAR(at.position.x, c.position.x, 0.5f);
        EXPECT_NEAR(at.position.y, c.position.y, 0.5f);
        // Angles are the same turn modulo a full circle.
        const float turn = std::remainder(at.angleDegrees - c.angle, 360.0f);
        EXPECT_NEAR(turn, 0.0f, 0.2f) << at.angleDegrees;
    }
}

TEST(LocationIndicatorTest, TheBorderIsTheRectangleOfTheHalfExtents) {
    // With half extents smaller than the half screen the arrow stops at 480 + 384 = 864, short of
    // the screen edge at 960.
    const LocationIndicator::Placement at =
        LocationIndicator::OffScreen({270.0f, 1500.0f, 10.0f}, {270.0f, 480.0f, 0.0f}, {216.0f, 384.0f});
    EXPECT_NEAR(at.position.y, 480.0f + 384.0f, 0.5f);
    EXPECT_NEAR(at.position.x, 270.0f, 0.5f);
}

}  // namespace
}  // namespace armory
