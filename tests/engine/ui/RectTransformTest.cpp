/*
 * Checks how anchors, pivots, scales and rotations place UI rects, from the canvas scale factor
 * down to single corners on screen. Sizes and offsets are given in canvas units, results in window
 * pixels with the origin at the bottom left; on the fixture's 540x960 window a unit is half a
 * pixel. Rects are read right after the setters, with no frame run in between, so the layout has
 * to be up to date on demand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiLocator.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The label names the case or step in the failure message, which is needed because many checks
// share these two lines.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct ScalerCase {
    Vector2 m_Screen;
    float m_Match;
    float m_Scale;
};

// With a reference of 1080x1920 the scale is (width / 1080)^(1 - match) * (height / 1920)^match.
// For 2160x1920 at match 0.5 that is the square root of 2 * 1.
TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScalerCase cases[] = {
        {{540, 960}, 0.0f, 0.5f},  // the reference shape: any blend gives the same
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 1080}, 0.0f, 1.0f},     // square window, fit the width
        {{1080, 1080}, 1.0f, 0.5625f},  // fit the height
        {{1080, 1080}, 0.5f, 0.75f},    // sqrt(1 * 0.5625): geometric, not arithmetic (0.78125)
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    CanvasScaler scaler;
    for (const ScalerCase& c : cases) {
        scaler.SetMatchWidthOrHeight(c.m_Match);
        EXPECT_NEAR(scaler.ScaleFactor(c.m_Screen), c.m_Scale, 1e-5f)
            << c.m_Screen.x << "x" << c.m_Screen.y << " match " << c.m_Match;
    }
}

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, CoversTheWindowInCanvasUnits) {
    SceneObject& canvas = AddCanvas("Canvas");
    // Matching the height makes the scale 1080 / 1920 = 0.5625, and 1080 px divided by it gives
    // 1920 units in both directions.
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    Screen::SetSize(1080, 1080);
    const RectFrame frame = canvas.GetComponent<Canvas>()->Frame();
    ExpectNear(frame.m_Rect.Size(), Vector2(1920.0f, 1920.0f), "fits the height: 1080 px are 1920 units");
    ExpectNear(frame.ScreenBounds().m_Min, Vector2(0.0f), "bottom left");
    ExpectNear(frame.ScreenBounds().m_Max, Vector2(1080.0f), "top right");
}

// The size is the size delta plus the share of the parent between the anchors, so stretched axes
// take a negative delta as margins: 1080 - 100 = 980 units. The position is the offset of the
// pivot from the anchor point. Pinned to the top left, the pivot lands at (20, 1920 - 40) units,
// which is the pixel corner (10, 940).
struct LayoutCase {
    const char* m_Name;
    Vector2 m_AnchorMin, m_AnchorMax, m_Pivot, m_Position, m_SizeDelta;
    Vector2 m_Size;                  // canvas units
    Vector2 m_PixelMin, m_PixelMax;  // window pixels, origin bottom left
};

class RectTransformLayoutTest : public UiFixture {};

TEST_F(RectTransformLayoutTest, AnchorsPivotAndSizePlaceTheRect) {
    // The canvas is 1080x1920 units on 540x960 pixels.
    // clang-format off
    const LayoutCase cases[] = {
        // name                             anchor min   anchor max   pivot        position    size delta
        //                                  size (units)  pixel min   pixel max
        {"centred",                         {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},     {200, 100},
                                            {200, 100},   {220, 455}, {320, 505}},
        {"offset from the centre",          {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -200}, {200, 100},
                                            {200, 100},   {270, 355}, {370, 405}},
        {"stretched with margins",          {0, 0},       {1, 1},       {0.5f, 0.5f}, {0, 0},     {-100, -200},
                                            {980, 1720},  {25, 50},   {515, 910}},
        {"pinned to the top left",          {0, 1},       {0, 1},       {0, 1},       {20, -40},  {300, 100},
                                            {300, 100},   {10, 890},  {160, 940}},
        {"pinned to the bottom right",      {1, 0},       {1, 0},       {1, 0},       {-10, 10},  {100, 100},
                                            {100, 100},   {485, 5},   {535, 55}},
        {"full-width bar above the middle", {0, 0.5f},    {1, 0.5f},    {0.5f, 0},    {0, 0},     {0, 100},
                                            {1080, 100},  {0, 480},   {540, 530}},
        {"pivot shifts the anchored point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},       {0, 0},     {200, 100},
                                            {200, 100},   {270, 480}, {370, 530}},
    };
    // clang-format on
    SceneObject& canvas = AddCanvas("Canvas");
    for (const LayoutCase& c : cases) {
        // All cases share one canvas, which works because siblings do not push each other around;
        // each rect depends on its parent alone.
        SceneObject& object = AddElement(canvas, c.m_Name, c.m_Position, c.m_SizeDelta);
        RectTransform& rect = *object.GetComponent<RectTransform>();
        rect.SetAnchorMin(c.m_AnchorMin);
        rect.SetAnchorMax(c.m_AnchorMax);
        rect.SetPivot(c.m_Pivot);
        ExpectNear(rect.Rect().Size(), c.m_Size, c.m_Name);
        ExpectNear(rect.ScreenBounds().m_Min, c.m_PixelMin, c.m_Name);
        ExpectNear(rect.ScreenBounds().m_Max, c.m_PixelMax, c.m_Name);
    }
}

TEST_F(RectTransformLayoutTest, ChildrenFollowTheirParentsRectScaleAndRotation) {
    SceneObject& canvas = AddCanvas("Canvas");
    SceneObject& panel = AddElement(canvas, "Panel", {0, 0}, {400, 400});
    SceneObject& badge = AddElement(panel, "Badge", {100, 0}, {50, 50});
    // Anchored to the panel's top right corner: follows the panel's size.
    SceneObject& corner = AddElement(panel, "Corner", {0, 0}, {20, 20});
    corner.GetComponent<RectTransform>()->SetAnchorMin({1, 1});
    corner.GetComponent<RectTransform>()->SetAnchorMax({1, 1});

    // The badge sits 100 units, 50 px, right of the middle (270, 480). The corner element sits on
    // the panel's corner, 200 units or 100 px away on both axes.
    ExpectNear(*UiLocator::ScreenCentre(badge), {320, 480}, "plain");
    ExpectNear(*UiLocator::ScreenCentre(corner), {370, 580}, "corner");

    panel.GetNode().SetLocalScale(Vector3(2.0f));
    // The scale stretches the badge's offset as well as its size: 50 px from the middle become
    // 100, and its 25 px side becomes 50.
    ExpectNear(*UiLocator::ScreenCentre(badge), {370, 480}, "parent scaled twice");
    ExpectNear(badge.GetComponent<RectTransform>()->ScreenBounds().Size(), {50, 50}, "size scaled too");

    // Back to scale 1 first, so that the next checks see the rotation alone. A quarter turn takes
    // the offset (50, 0) to (0, 50) px.
    panel.GetNode().SetLocalScale(Vector3(1.0f));
    panel.GetNode().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    ExpectNear(*UiLocator::ScreenCentre(badge), {270, 530}, "parent turned a quarter anticlockwise");
    const auto corners = badge.GetComponent<RectTransform>()->WorldCorners();
    // Its own bottom-left corner now lies to the bottom right on screen.
    ExpectNear(corners[0], {282.5f, 517.5f}, "bottom left corner");

    // A point in the turned badge maps back into its own units.
    const auto local = badge.GetComponent<RectTransform>()->ScreenPointToLocal({270.0f, 535.0f});
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {10.0f, 0.0f}, "screen up is the badge's own +x");
}

TEST_F(RectTransformLayoutTest, LocatorNeedsAnActiveElementOnACanvas) {
    SceneObject& canvas = AddCanvas("Canvas");
    SceneObject& button = AddElement(canvas, "Button", {0, 0}, {100, 100});
    SceneObject& loose = SceneObject::Create("Loose");
    loose.AddComponent<RectTransform>();
    EXPECT_TRUE(UiLocator::ScreenCentre(button).has_value());
    EXPECT_FALSE(UiLocator::ScreenCentre(loose).has_value()) << "no canvas";
    button.SetActive(false);
    EXPECT_FALSE(UiLocator::ScreenCentre(button).has_value()) << "switched off";
    // Switched on again before the canvas goes off, so that the last check can fail for only one
    // reason.
    button.SetActive(true);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(UiLocator::ScreenCentre(button).has_value()) << "canvas off";
}

}  // namespace
}  // namespace engine::test
