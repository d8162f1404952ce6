/*
 * Tests the short notice that SDKMgr::ShowToast puts on the top UI layer: its text, its fading,
 * its replacement by a newer one, and that touches pass through it. The timing tests run once at
 * normal speed and once with the game's time stopped, with the same expectations, so the notice
 * must not depend on the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/ads/SDKMgr.h"
#include "game/ui/ToastView.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory::test {
namespace {

class ToastViewTest : public ViewTestWorld, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ViewTestWorld::SetUp();
        CopyShipped("UI/Toast");
        // The parameter is the time scale; with 0 a notice timed by scaled time would never go
        // away.
        m_Engine.GetTime().timeScale = GetParam();
    }
    // Needs a notice to be showing, so the tests check Current for null first.
    static float Alpha() { return ToastView::Current()->group->Alpha(); }
};

TEST_P(ToastViewTest, ANoticeShowsOnTheTopLayerThenFadesAndGoesInTwoSeconds) {
    SDKMgr::ShowToast("Not enough coins.");
    ToastView* toast = ToastView::Current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetSceneObject().Parent(), &m_UIFirst);
    EXPECT_EQ(toast->Message(), "Not enough coins.");
    EXPECT_TRUE(engine::Log::Contains("Toast: Not enough coins."));

    // The checks fall at 1.4 seconds, still fully opaque, at 1.75, partly faded, and at 2.05,
    // gone.
    RunFor(1.4);
    ASSERT_NE(ToastView::Current(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunFor(0.35);
    ASSERT_NE(ToastView::Current(), nullptr);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    RunFor(0.3);
    EXPECT_EQ(ToastView::Current(), nullptr);
    EXPECT_EQ(m_UIFirst.GetNode().ChildCount(), 0);
}

TEST_P(ToastViewTest, ANewNoticeTakesThePlaceOfTheOneShowingAndStartsTheTimeAgain) {
    SDKMgr::ShowToast("No more position!");
    // At 1.8 seconds the first notice is already fading, so the full alpha checked below shows
    // that the second call restarted it.
    RunFor(1.8);
    ToastView* first = ToastView::Current();
    ASSERT_NE(first, nullptr);
    SDKMgr::ShowToast("Reached max level.");
    EXPECT_EQ(ToastView::Current(), first);
    EXPECT_EQ(first->Message(), "Reached max level.");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // This is 3.2 seconds after the first notice but 1.4 after the second, so it must still be
    // there; 0.7 later its own two seconds are over.
    RunFor(1.4);
    ASSERT_NE(ToastView::Current(), nullptr);
    EXPECT_EQ(m_UIFirst.GetNode().ChildCount(), 1);
    RunFor(0.7);
    EXPECT_EQ(ToastView::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, ToastViewTest, ::testing::Values(1.0f, 0.0f), [](const auto& info) {
    return info.param == 0.0f ? std::string("GamePaused") : std::string("NormalSpeed");
});

class ToastViewTouchTest : public ViewTestWorld {};

TEST_F(ToastViewTouchTest, TouchesGoThroughTheNotice) {
    CopyShipped("UI/Toast");
    WriteProbeView("A");
    ASSERT_NE(Open("A"), nullptr);
    Frames(1);
    SDKMgr::ShowToast("Not enough coins.");
    const engine::SceneObject& panel = *ToastView::Current()->GetSceneObject().FindChild("Panel");
    const engine::UiRect bounds = engine::RectTransform::FrameOf(panel).ScreenBounds();
    // Opening the probe wrote life-cycle lines; without this they would stand before the press.
    ProbeView::Log().clear();

    // The point lies on the notice's panel, 10 units in from its left edge, yet the view below
    // must get the press.
    Tap({bounds.m_Min.x + 10.0f, bounds.Center().y});
    EXPECT_EQ(ProbeView::Log(), std::vector<std::string>{"A:press"});
}

}  // namespace
}  // namespace armory::test
