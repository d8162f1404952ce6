/*
 * Checks how a view handles button presses, opens further views and answers the back key. The
 * tests drive engine frames and then read the shared probe log, so the order of its entries is
 * what they assert. The press test runs at time scale 1 and 0 but measures in unscaled time, so
 * the press animation has to finish even while the game is paused. TakeLog() empties the log, so
 * an expectation covers just what happened since the log was last taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/UIBase.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory::test {
namespace {

using Names = std::vector<std::string>;

class UIBasePressTest : public ViewTestWorld, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ViewTestWorld::SetUp();
        WriteProbeView("A");
        m_View = Open("A");
        ASSERT_NE(m_View, nullptr);
        Frames(1);
        // Set after the view has opened and had a frame, so the tested speed applies to the
        // presses alone.
        m_Engine.GetTime().timeScale = GetParam();
        TakeLog();
    }
    // Looks without emptying, so the full press order is still there for the later TakeLog().
    static bool Logged(const std::string& line) {
        return std::find(ProbeView::Log().begin(), ProbeView::Log().end(), line) != ProbeView::Log().end();
    }

    ProbeView* m_View = nullptr;
};

TEST_P(UIBasePressTest, TheActionRunsATenthOfASecondAfterThePressAndPressesMeanwhileAreLost) {
    engine::Node& buttonA = m_View->btnA->GetNode();
    const engine::Vector2 atA = CentreOf(buttonA.Owner());
    const engine::Vector2 atB = CentreOf(m_View->btnB->GetSceneObject());

    float smallest = 1.0f;
    const auto frame = [&] {
        Frames(1);
        smallest = std::min(smallest, buttonA.LocalScale().x);
    };
    Tap(atA);
    const double pressedAt = m_Engine.GetTime().unscaledTime;
    EXPECT_TRUE(m_View->clickAni);
    // B two frames later, inside the animation.
    m_Engine.GetInput().QueuePointerDown(atB);
    frame();
    m_Engine.GetInput().QueuePointerUp(atB);
    frame();
    while (!Logged("A:actionA") && m_Engine.GetTime().unscaledTime < pressedAt + 1.0) frame();
    const double actedAt = m_Engine.GetTime().unscaledTime;
    EXPECT_NEAR(actedAt - pressedAt, 0.1, 1.0 / 60.0 + 1e-4);
    EXPECT_NEAR(smallest, 0.8f, 0.02f) << "the button dips to 80% half way";
    EXPECT_FLOAT_EQ(buttonA.LocalScale().x, 1.0f);
    EXPECT_FALSE(m_View->clickAni);

    // Long enough for B's action to show up had its press been queued; the log then holds two
    // presses but one action.
    RunFor(0.5);
    EXPECT_EQ(TakeLog(), (Names{"A:press", "A:press", "A:actionA"})) << "the second press was not queued";

    Tap(atB);
    RunFor(0.2);
    EXPECT_EQ(TakeLog(), (Names{"A:press", "A:actionB7"})) << "the next press after the animation counts";
}

// Any value other than 0 gets the same name, and test names must be unique, so a third speed needs
// a name of its own.
INSTANTIATE_TEST_SUITE_P(, UIBasePressTest, ::testing::Values(1.0f, 0.0f), [](const auto& info) {
    return info.param == 0.0f ? std::string("GamePaused") : std::string("NormalSpeed");
});

class UIBaseTest : public ViewTestWorld {
protected:
    void SetUp() override {
        ViewTestWorld::SetUp();
        for (const char* name : {"A", "B"}) WriteProbeView(name);
    }
};

TEST_F(UIBaseTest, OpenUIPlacesUnderTheActiveLayerUnlessGivenAParent) {
    ProbeView* a = Open("A");
    ASSERT_NE(a, nullptr);
    UIBase* onActive = a->OpenUI("B");
    UIBase* onFirst = a->OpenUI("B", false, &m_UIFirst);
    ASSERT_NE(onActive, nullptr);
    ASSERT_NE(onFirst, nullptr);
    EXPECT_EQ(onActive->GetSceneObject().Parent(), &m_UIActive);
    EXPECT_EQ(onFirst->GetSceneObject().Parent(), &m_UIFirst);
    EXPECT_EQ(Manager().OpenViewNames(), (Names{"A", "B", "B"}));
    EXPECT_EQ(a->OpenUI("Nowhere"), nullptr);
}

TEST_F(UIBaseTest, TheBackKeyActionCanCloseItsView) {
    // The hook is shared by all probes, so the same lambda closes B on the first press and A on
    // the second.
    ProbeView::OnBack() = [](ProbeView& view) { view.Close(); };
    ASSERT_NE(Open("A"), nullptr);
    ASSERT_NE(Open("B"), nullptr);
    Frames(1);
    TakeLog();

    BackKey();
    EXPECT_EQ(TakeLog(), (Names{"B:back", "A:ViewGoBack", "B:BeforOnDestroy"}));
    BackKey();
    EXPECT_EQ(TakeLog(), (Names{"A:back", "A:BeforOnDestroy"}));
    EXPECT_TRUE(Manager().OpenViewNames().empty());
    BackKey();
    EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
}  // namespace armory::test
