/*
 * Exercises the view manager's stack: opening covers the view below, closing uncovers it, and the
 * view on top gets the back key. Views are loaded by template name through the fixture's Open(),
 * and their callbacks are read in order from the probe log. Closing takes effect at the end of a
 * frame, so one must be stepped before the list of open views shrinks. Further tests send
 * dispatcher events to show and hide the Wait overlay, and call SetCanvas() at several screen
 * sizes to see which side the canvas scaler matches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/ui/UIMgr.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory::test {
namespace {

using Names = std::vector<std::string>;

class UIMgrStackTest : public ViewTestWorld {
protected:
    void SetUp() override {
        ViewTestWorld::SetUp();
        for (const char* name : {"A", "B", "C"}) WriteProbeView(name);
    }
};

TEST_F(UIMgrStackTest, TheViewBelowIsCoveredBeforeTheNewViewsShowAndUncoveredBeforeItsDestroyStep) {
    ProbeView* a = Open("A");
    ASSERT_NE(a, nullptr);
    a->Show(std::string("a"));
    Frames(1);
    ProbeView* b = Open("B");
    ASSERT_NE(b, nullptr);
    b->Show(std::string("b"));
    // OnStart waits for a view's first frame, so A's entry follows its Show and B's is still
    // missing here. A:ViewOut comes from opening B, before Show is called on B.
    EXPECT_EQ(TakeLog(), (Names{"A:OnAwake", "A:OnBaseEnable", "A:Show(a)", "A:OnStart", "B:OnAwake",
                                "B:OnBaseEnable", "A:ViewOut", "B:Show(b)"}));
    EXPECT_EQ(b->GetSceneObject().Parent(), &m_UIActive);
    EXPECT_EQ(Manager().OpenViewNames(), (Names{"A", "B"}));

    Frames(1);
    EXPECT_EQ(TakeLog(), Names{"B:OnStart"});
    b->Close();
    EXPECT_EQ(Manager().OpenViewNames(), (Names{"A", "B"})) << "closing completes at the end of the frame";
    Frames(1);
    EXPECT_EQ(TakeLog(), (Names{"A:ViewGoBack", "B:BeforOnDestroy"}));
    EXPECT_EQ(Manager().OpenViewNames(), Names{"A"});

    BackKey();
    EXPECT_EQ(TakeLog(), Names{"A:back"}) << "the uncovered view took the back key again";
}

TEST_F(UIMgrStackTest, OpeningTheSameViewTwiceGivesTwoIndependentViews) {
    ProbeView* first = Open("A");
    ProbeView* second = Open("A");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Manager().OpenViewNames(), (Names{"A", "A"}));
    // Both views log under the name A, so a count of exactly one shows that just one of the two
    // was covered.
    EXPECT_EQ(std::count(ProbeView::Log().begin(), ProbeView::Log().end(), "A:ViewOut"), 1);

    second->Close();
    Frames(1);
    EXPECT_EQ(Manager().OpenViewNames(), Names{"A"});
    EXPECT_EQ(std::count(ProbeView::Log().begin(), ProbeView::Log().end(), "A:ViewGoBack"), 1);
}

TEST_F(UIMgrStackTest, AMissingTemplateIsOneLogLineAndChangesNothing) {
    ASSERT_NE(Open("A"), nullptr);
    TakeLog();
    // Comparing sizes works only while the log memory has room; the fixture empties it before each
    // test.
    const std::size_t linesBefore = engine::Log::Recent(engine::Log::kMemoryLines).size();

    EXPECT_EQ(Manager().LoadUIByName("Nowhere", &m_UIActive, true), nullptr);
    EXPECT_EQ(engine::Log::Recent(engine::Log::kMemoryLines).size(), linesBefore + 1);
    EXPECT_TRUE(engine::Log::Contains("Resources no ui:Nowhere"));
    // The no-network page is such a template for now.
    Dispatcher::Instance().Notify(EventName::UI_NotNet);
    EXPECT_TRUE(engine::Log::Contains("Resources no ui:NoNetPanel"));

    EXPECT_TRUE(TakeLog().empty()) << "the view on top is not covered";
    EXPECT_EQ(Manager().OpenViewNames(), Names{"A"});
}

TEST_F(UIMgrStackTest, ADestroyedViewTakesOnlyItsOwnEntry) {
    ProbeView* a = Open("A");
    ASSERT_NE(Open("B"), nullptr);
    Frames(1);
    TakeLog();
    // A goes while B is on top, as a page that opened a pop-up and then closed itself: B keeps its
    // entry and the back key, and is not told it was uncovered.
    engine::SceneObject::Destroy(&a->GetSceneObject());
    Frames(1);
    EXPECT_EQ(TakeLog(), (Names{"A:BeforOnDestroy"}));
    EXPECT_EQ(Manager().OpenViewNames(), Names{"B"});

    BackKey();
    EXPECT_EQ(TakeLog(), (Names{"B:back"}));
    // Opening C must cover B, which shows that B counts as the top although the entry below it has
    // vanished.
    ASSERT_NE(Open("C"), nullptr);
    EXPECT_EQ(TakeLog(), (Names{"C:OnAwake", "C:OnBaseEnable", "B:ViewOut"}));
    EXPECT_EQ(Manager().OpenViewNames(), (Names{"B", "C"}));
}

// Opens a view from its Update when asked. It is created before the view manager, so it runs
// before the manager's back-key check of the same frame.
class OpenInUpdate : public engine::Component {
public:
    void Update() override {
        // Cleared before it is called, so one request opens one view and a callback may already
        // set the next one.
        if (m_Open) std::exchange(m_Open, nullptr)();
    }
    std::function<void()> m_Open;
};

// Times presses against the frame in which a view opens. The opener acts in its Update, so the
// opening and the back-key check fall in the same frame, which a call to Open() between frames
// cannot produce.
class UIMgrBackKeyTest : public ViewTestWorld {
protected:
    void SetUp() override {
        ViewTestWorld::SetUp();
        for (const char* name : {"A", "B"}) WriteProbeView(name);
    }
    void OpenDuringNextFrame(const char* name) {
        // name is kept as a pointer until the next frame, so pass a string that lives that long,
        // such as a literal.
        m_Opener.m_Open = [this, name] { Open(name); };
    }
    // Empties the whole log and keeps just the back entries, since opening a view also logs its
    // start-up and cover callbacks.
    static Names BackCalls() {
        Names backs;
        for (const std::string& line : TakeLog())
            if (line.ends_with(":back")) backs.push_back(line);
        return backs;
    }

    // Initialised once the base fixture has its engine but before SetUp() makes the manager;
    // creating it after ViewTestWorld::SetUp() would put its Update behind the key check.
    OpenInUpdate& m_Opener = engine::SceneObject::Create("Opener").AddComponent<OpenInUpdate>();
};

TEST_F(UIMgrBackKeyTest, ANewViewTakesTheBackKeyOneFrameAfterItOpens) {
    OpenDuringNextFrame("A");
    BackKey();
    EXPECT_TRUE(BackCalls().empty()) << "nothing has registered yet";
    BackKey();
    EXPECT_EQ(BackCalls(), Names{"A:back"});

    OpenDuringNextFrame("B");
    BackKey();
    EXPECT_EQ(BackCalls(), Names{"A:back"}) << "in the frame B opens the key still belongs to A";
    BackKey();
    EXPECT_EQ(BackCalls(), Names{"B:back"});
    Frames(1);
    EXPECT_TRUE(BackCalls().empty()) << "one action per press";
}

class UIMgrWaitTest : public ViewTestWorld {
protected:
    void SetUp() override {
        ViewTestWorld::SetUp();
        CopyShipped("UI/Wait");
        WriteProbeView("A");
        WriteProbeView("C");
    }
    static void SendWait(int value) {
        Dispatcher::Param param;
        param.intValue = value;
        Dispatcher::Instance().Notify(EventName::UI_ShowOrHideWait, &param);
    }
    // Counts by name among the direct children of UIFirst, so a second overlay made by a repeated
    // show would be found.
    int WaitCopies() {
        const auto& children = m_UIFirst.Children();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [](const auto& c) { return c->Name() == "Wait"; }));
    }
};

TEST_F(UIMgrWaitTest, TheOverlayBlocksTouchesAndTheBackKeyUntilHidden) {
    ProbeView* a = Open("A");
    ASSERT_NE(a, nullptr);
    Frames(1);
    const engine::Vector2 buttonA = CentreOf(a->btnA->GetSceneObject());
    TakeLog();

    // Two shows are undone by the single hide below: the overlay is either on or off and keeps no
    // count.
    SendWait(1);
    SendWait(1);
    engine::SceneObject* wait = Manager().WaitObject();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Parent(), &m_UIFirst);
    EXPECT_TRUE(wait->ActiveSelf());
    EXPECT_EQ(WaitCopies(), 1);
    EXPECT_FALSE(Manager().CanBack());
    BackKey();
    Tap(buttonA);
    EXPECT_TRUE(TakeLog().empty()) << "neither the back key nor the touch reached the view";

    SendWait(0);
    EXPECT_FALSE(wait->ActiveSelf());
    EXPECT_TRUE(Manager().CanBack());
    BackKey();
    Tap(buttonA);
    // The button's action is not in the log yet, because it follows the press only after the short
    // animation.
    EXPECT_EQ(TakeLog(), (Names{"A:back", "A:press"}));
}

TEST_F(UIMgrWaitTest, ShownAgainTheSameOverlayComesAboveWhatOpenedMeanwhile) {
    SendWait(1);
    engine::SceneObject* wait = Manager().WaitObject();
    ASSERT_NE(wait, nullptr);
    SendWait(0);
    // C becomes a later sibling than the overlay, and later siblings are drawn on top, so showing
    // the overlay again has to move it to the end.
    ASSERT_NE(Open("C", &m_UIFirst), nullptr);
    EXPECT_LT(wait->GetNode().SiblingIndex(), m_UIFirst.GetNode().ChildCount() - 1);

    SendWait(1);
    EXPECT_EQ(Manager().WaitObject(), wait);
    EXPECT_TRUE(wait->ActiveSelf());
    EXPECT_EQ(wait->GetNode().SiblingIndex(), m_UIFirst.GetNode().ChildCount() - 1);
    EXPECT_EQ(WaitCopies(), 1);
}

// match is the expected scaler value: 0 matches the width, 1 the height.
struct AspectCase {
    const char* name;
    int width;
    int height;
    float match;
};

class UIMgrCanvasScaleTest : public ViewTestWorld, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(UIMgrCanvasScaleTest, NarrowerThanNineBySixteenMatchesWidth) {
    const AspectCase& c = GetParam();
    auto& scaler = *m_Canvas.GetComponent<engine::CanvasScaler>();
    // Starts from a value that no case expects, so a SetCanvas() that leaves the match alone
    // fails.
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::Screen::SetSize(c.width, c.height);
    Manager().SetCanvas(&m_Canvas, &m_UIHide, &m_UIActive, &m_UIFirst);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match);
}

// The limit 9:16 is 0.5625. 540 x 960 hits it exactly and still matches the height, 500 x 1000
// gives 0.5 and matches the width, and 1920 x 1080 gives about 1.78 and matches the height.
INSTANTIATE_TEST_SUITE_P(, UIMgrCanvasScaleTest,
                         ::testing::Values(AspectCase{"NineBySixteen", 540, 960, 1.0f},
                                           AspectCase{"OneByTwo", 500, 1000, 0.0f},
                                           AspectCase{"TallPhone", 1080, 2400, 0.0f},
                                           AspectCase{"Landscape", 1920, 1080, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armory::test
