/*
 * Starts the shipped battle once for each screen shape and compares rectangles measured in window
 * pixels with margins given in canvas units. Dividing a pixel distance by the canvas's scale
 * factor turns it back into canvas units, which lets one set of constants serve all the shapes.
 * Bounds finds an element of the HUD and LayoutArea the region it belongs to. Since y grows
 * upwards, top margins are taken between the m_Max.y values and bottom margins between the m_Min.y
 * values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"
#include "tests/game/battle/ShippedBattleWorld.h"

// The shipped battle scene, HUD and result screen on phones of several shapes: every canvas keeps
// the 1080 x 1920 layout inside the window, the HUD's corners keep the margins they were drawn
// with, and the result screen's buttons sit inside its frame.
namespace armory {
namespace {

// Margins of the 1080 x 1920 layout, in canvas units, from the edges the elements belong to.
constexpr float kHealthBarTop = 60.0f;
constexpr float kPauseRight = 40.0f;
constexpr float kPauseTop = 40.0f;
constexpr float kAmmoLeft = 20.0f;
constexpr float kAmmoBottom = 38.0f;
constexpr float kReloadRight = 40.0f;
constexpr float kReloadBottom = 296.0f;
// The result screen's frame, border and bolts, from its outer edge.
constexpr float kFrameBorder = 40.0f;

// The parameter is the window's shape; SetUp passes it on so that the battle is already laid out
// for it when a test begins measuring.
class BattleLayoutTest : public test::ShippedBattleWorld,
                         public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    void SetUp() override { StartBattle(GetParam(), 10001); }

    // The window part the HUD's canvas lays out in: the whole window, or its middle in landscape.
    static engine::UiRect LayoutArea(const engine::Canvas& canvas) {
        const auto width = static_cast<float>(engine::Screen::Width());
        const auto height = static_cast<float>(engine::Screen::Height());
        // A canvas that reports no area of its own is taken to fill the window from its origin.
        return canvas.LayoutArea().value_or(engine::UiRect{{0.0f, 0.0f}, {width, height}});
    }
    // The path is relative to GameView. A missing element fails the test but yields an empty
    // rectangle, so the remaining elements are still measured; ASSERT_NE could not be used here
    // because it needs a function that returns void.
    static engine::UiRect Bounds(const std::string& hudPath) {
        const engine::SceneObject* view = engine::SceneObject::FindByName("GameView");
        const engine::SceneObject* element = view ? view->FindChild(hudPath) : nullptr;
        EXPECT_NE(element, nullptr) << hudPath;
        return element ? engine::RectTransform::FrameOf(*element).ScreenBounds() : engine::UiRect{};
    }
};

TEST_P(BattleLayoutTest, EveryCanvasKeepsTheWholeLayoutInTheWindow) {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    int canvases = 0;
    for (const engine::Canvas* canvas : engine::Canvas::DrawOrder()) {
        const auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
        // Nested canvases and those without a scaler have no reference resolution of their own to
        // fit, so they are left out of the count too.
        if (!canvas->IsRootCanvas() || !scaler) continue;
        ++canvases;
        // The size in pixels of the whole reference layout. At 540 x 960 a scale of 0.5 makes 1080
        // x 1920 fill the window exactly; at 960 x 700 the height allows at most 700 / 1920, about
        // 0.365, which leaves the layout some 394 pixels wide.
        const engine::Vector2 layout = scaler->ReferenceResolution() * canvas->ScaleFactor();
        // Half a pixel of slack absorbs rounding in the scale factor.
        EXPECT_LE(layout.x, width + 0.5f) << canvas->GetSceneObject().Name();
        EXPECT_LE(layout.y, height + 0.5f) << canvas->GetSceneObject().Name();
    }
    // The HUD's, the result screen's and the one above it.
    EXPECT_GE(canvases, 3);
}

TEST_P(BattleLayoutTest, TheHudSitsInTheCornersOfTheScreen) {
    const engine::Canvas* canvas = UIMgr::Instance().m_Canvas->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float scale = canvas->ScaleFactor();
    const engine::UiRect area = LayoutArea(*canvas);
    const engine::UiRect health = Bounds("Game/Top/HPBar");
    const engine::UiRect pause = Bounds("Game/Top/btnSet");
    const engine::UiRect ammo = Bounds("Game/Ammo");
    const engine::UiRect reload = Bounds("Game/btnReloading");
    // At a scale of 0.5 the 60 units show as 30 pixels, and the division restores 60. The
    // tolerance is therefore one canvas unit on each screen, not one pixel.
    EXPECT_NEAR((area.m_Max.y - health.m_Max.y) / scale, kHealthBarTop, 1.0f);
    EXPECT_NEAR((area.m_Max.y - pause.m_Max.y) / scale, kPauseTop, 1.0f);
    EXPECT_NEAR((area.m_Max.x - pause.m_Max.x) / scale, kPauseRight, 1.0f);
    EXPECT_NEAR((ammo.m_Min.x - area.m_Min.x) / scale, kAmmoLeft, 1.0f);
    EXPECT_NEAR((ammo.m_Min.y - area.m_Min.y) / scale, kAmmoBottom, 1.0f);
    EXPECT_NEAR((area.m_Max.x - reload.m_Max.x) / scale, kReloadRight, 1.0f);
    EXPECT_NEAR((reload.m_Min.y - area.m_Min.y) / scale, kReloadBottom, 1.0f);
}

TEST_P(BattleLayoutTest, TheResultScreensButtonsStayInsideTheirFrames) {
    engine::SceneObject* overCanvas = engine::SceneObject::FindByName("Over_Canvas");
    ASSERT_NE(overCanvas, nullptr);
    // Loaded under Over_Canvas, so that canvas's scale, not the HUD's, converts the distances
    // below.
    UIBase* view = UIMgr::Instance().LoadUIByName("OverView", overCanvas, false);
    ASSERT_NE(view, nullptr);
    const float scale = overCanvas->GetComponent<engine::Canvas>()->ScaleFactor();
    // Both outcomes live in the same view, so one load covers the two panels.
    for (const char* layout : {"Panel/go_Win", "Panel/go_Lose"}) {
        const engine::SceneObject* panel = view->GetSceneObject().FindChild(layout);
        ASSERT_NE(panel, nullptr) << layout;
        const engine::SceneObject* frame = panel->FindChild("Frame");
        ASSERT_NE(frame, nullptr) << layout;
        const engine::UiRect outer = engine::RectTransform::FrameOf(*frame).ScreenBounds();
        for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
            const engine::UiRect bounds =
                engine::RectTransform::FrameOf(button->GetSceneObject()).ScreenBounds();
            // Names the button in the failure message, as the four checks below are the same for
            // each one.
            SCOPED_TRACE(button->GetSceneObject().Name());
            // No tolerance here: a button may touch the inner edge of the border at exactly 40
            // units but may not overlap it.
            EXPECT_GE((bounds.m_Min.x - outer.m_Min.x) / scale, kFrameBorder);
            EXPECT_GE((outer.m_Max.x - bounds.m_Max.x) / scale, kFrameBorder);
            EXPECT_GE((bounds.m_Min.y - outer.m_Min.y) / scale, kFrameBorder);
            EXPECT_GE((outer.m_Max.y - bounds.m_Max.y) / scale, kFrameBorder);
        }
    }
}

// The last argument turns each shape's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores. The landscape shape is the one wider than the layout's
// proportions, where the HUD keeps to the middle of the window.
INSTANTIATE_TEST_SUITE_P(, BattleLayoutTest,
                         ::testing::Values(test::ScreenShape{"Phone540x960", 540, 960},
                                           test::ScreenShape{"Phone720x1280", 720, 1280},
                                           test::ScreenShape{"TallPhone1080x2400", 1080, 2400},
                                           test::ScreenShape{"Landscape960x700", 960, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armory
