/*
 * Steps small visual effects frame by frame and checks where their objects are, whether they are
 * visible and when their callbacks run. The effects under a canvas share a world that copies the
 * shipped prefabs in before it starts, and each group has a fixture that places its effect there.
 * Times are turned into frames of a sixtieth of a second, so most checks sit just before and at
 * the moment of a change. Objects that destroy themselves are watched through references that turn
 * empty. The layout helpers and the rotation need no such world: they create an engine on the
 * spot, and those that change the static screen size put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/PoolManager.h"
#include "game/ui/AdaptiveComponent.h"
#include "game/ui/AddGoldAnimation.h"
#include "game/ui/BezierDrawLine.h"
#include "game/ui/BlinkAnimation.h"
#include "game/ui/CoinAni.h"
#include "game/ui/Rotate.h"
#include "game/ui/SetCanvas.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// Effects live on the scene canvas of the view world; their prefabs are the shipped ones.
class EffectsWorld : public test::ViewTestWorld {
protected:
    void SetUp() override {
        // Copied before the base SetUp(), so the prefabs are in place when the world starts.
        for (const char* prefab : {"Prefabs/BlinkAnimation", "Prefabs/MergeEffect", "Prefabs/CoinAni",
                                   "Prefabs/Coin", "Prefabs/FlyDiamond"})
            CopyShipped(prefab);
        ViewTestWorld::SetUp();
    }

    SceneObject& Place(const std::string& prefab, SceneObject& parent) {
        return engine::Instantiate(*engine::Resources::RequireTemplate(prefab), &parent.GetNode());
    }
    // An empty element under parent at a local position.
    static SceneObject& Point(SceneObject& parent, const std::string& name, Vector3 at) {
        SceneObject& point = SceneObject::Create(name, &parent.GetNode());
        point.AddComponent<engine::RectTransform>();
        point.GetNode().SetLocalPosition(at);
        return point;
    }
};

// ---- floating gold amount

class AddGoldAnimationTest : public EffectsWorld {
protected:
    void SetUp() override {
        // The pool entry and its template are written before the world is set up, for the same
        // reason as the prefabs. The template is inactive, so a pooled copy stays hidden until
        // Show() is called.
        m_Assets.WriteTemplate("pool", R"({ "name": "pool", "components": [
            { "type": "ObjectPoolEntry", "Name": "TextGoldTemplate", "Template": "Prefabs/TextGoldTemplate" } ] })");
        m_Assets.WriteTemplate("Prefabs/TextGoldTemplate", R"({ "name": "TextGoldTemplate", "active": false,
            "components": [ { "type": "RectTransform" }, { "type": "Text" },
                            { "type": "AddGoldAnimation", "txt": "." } ] })");
        EffectsWorld::SetUp();
    }

    AddGoldAnimation& ShowGold(const Decimal& amount, const SceneObject& anchor) {
        SceneObject* copy = PoolManager::Instance().GetObject("TextGoldTemplate");
        EXPECT_NE(copy, nullptr);
        auto& gold = *copy->GetComponent<AddGoldAnimation>();
        gold.Show(amount, m_Layer.GetNode(), anchor.GetNode());
        return gold;
    }

    // Member initialisers run before SetUp(), so m_UIActive must exist as soon as the base class
    // is constructed.
    SceneObject& m_Layer = Point(m_UIActive, "Text", Vector3(0.0f));
};

TEST_F(AddGoldAnimationTest, ShowsTheShortAmountAtTheAnchorUnderTheLayer) {
    SceneObject& gun = Point(m_UIActive, "Gun", Vector3(120.0f, -300.0f, 0.0f));
    AddGoldAnimation& gold = ShowGold(Decimal(12345), gun);
    SceneObject& text = gold.GetSceneObject();
    EXPECT_TRUE(text.ActiveSelf());
    // Show() puts the text under the layer but at the anchor's world position, so it does not
    // depend on the gun as its parent.
    EXPECT_EQ(text.Parent(), &m_Layer);
    EXPECT_EQ(text.GetComponent<engine::Text>()->String(), "$12.3k");
    EXPECT_FLOAT_EQ(text.GetNode().Position().x, 120.0f);
    EXPECT_FLOAT_EQ(text.GetNode().Position().y, -300.0f);
}

TEST_F(AddGoldAnimationTest, GoesBackToItsPoolAfterSevenTenthsOfASecond) {
    SceneObject& gun = Point(m_UIActive, "Gun", Vector3(0.0f));
    SceneObject& first = ShowGold(Decimal(20), gun).GetSceneObject();
    // 0.7 s is 42 frames. The checks at 41 and 43 leave a frame on either side, so rounding in the
    // summed frame times doesn't decide the result.
    Frames(41);
    EXPECT_TRUE(first.ActiveSelf()) << "hidden before 0.7 s";
    Frames(2);
    EXPECT_FALSE(first.ActiveSelf());
    // Free again: the next amount reuses it, with a fresh 0.7 s.
    AddGoldAnimation& again = ShowGold(Decimal(30), gun);
    // The same object comes back from the pool. Being visible 41 frames later shows that its time
    // started anew and didn't go on from the first use.
    EXPECT_EQ(&again.GetSceneObject(), &first);
    Frames(41);
    EXPECT_TRUE(first.ActiveSelf());
}

// ---- merge animation

class BlinkAnimationTest : public EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        m_Blink = &Place("Prefabs/BlinkAnimation", m_UIActive);
    }
    BlinkAnimation& Blink() const { return *m_Blink->GetComponent<BlinkAnimation>(); }
    SceneObject& Copy(const char* name) const { return *m_Blink->FindChild(name); }
    SceneObject& Effect() const { return *m_Blink->FindChild("MergeEffect"); }

    SceneObject* m_Blink = nullptr;
};

TEST_F(BlinkAnimationTest, IsTheHiddenSingleInstanceWithItsEffectBehindTheGuns) {
    EXPECT_EQ(BlinkAnimation::Instance(), &Blink());
    EXPECT_FALSE(m_Blink->ActiveSelf());
    // The first sibling is drawn before the others, which places the effect behind the two gun
    // copies.
    EXPECT_EQ(Effect().GetNode().SiblingIndex(), 0);
}

TEST_F(BlinkAnimationTest, FliesApartAndBackInThreeTenthsOfASecondThenRunsTheActionOnce) {
    // A counter and not a flag, so that a second run of the action would be noticed. The 30 extra
    // frames at the end give it the chance to happen.
    int ended = 0;
    Blink().PlayBlinkAnimation(Vector3(50.0f, 80.0f, 0.0f), "Sprites/Guns/Gun_04", [&ended] { ++ended; });
    EXPECT_TRUE(m_Blink->ActiveSelf());
    EXPECT_TRUE(Effect().ActiveSelf());
    EXPECT_FLOAT_EQ(m_Blink->GetNode().Position().x, 50.0f);
    EXPECT_EQ(Copy("Right").GetComponent<engine::Image>()->Sprite(), "Sprites/Guns/Gun_04");
    EXPECT_EQ(Copy("Left").GetComponent<engine::Image>()->Sprite(), "Sprites/Guns/Gun_04");

    Frames(9);  // 0.15 s: furthest apart
    EXPECT_FLOAT_EQ(Copy("Right").GetNode().LocalPosition().x, 400.0f);
    EXPECT_FLOAT_EQ(Copy("Left").GetNode().LocalPosition().x, -400.0f);
    // 17 frames in total, one short of the 18 that make up 0.3 s, so the action must not have run
    // yet.
    Frames(8);
    EXPECT_EQ(ended, 0) << "ended before 0.3 s";
    EXPECT_TRUE(m_Blink->ActiveSelf());
    Frames(1);  // 0.3 s
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(m_Blink->ActiveSelf());
    EXPECT_FALSE(Effect().ActiveSelf());
    EXPECT_FLOAT_EQ(Copy("Right").GetNode().LocalPosition().x, 0.0f);
    Frames(30);
    EXPECT_EQ(ended, 1);
}

TEST_F(BlinkAnimationTest, ASecondMergeWithinTheAnimationGetsItsOwnAnimationAfterTheFirst) {
    std::vector<std::string> ended;
    Blink().PlayBlinkAnimation(Vector3(10.0f, 0.0f, 0.0f), "Sprites/Guns/Gun_02",
                               [&ended] { ended.push_back("first"); });
    Frames(6);
    // Asked for at frame 6 of 18, so this request has to wait. Position and sprite still belong to
    // the first merge, and the new ones apply only when it ends.
    Blink().PlayBlinkAnimation(Vector3(300.0f, 0.0f, 0.0f), "Sprites/Guns/Gun_05",
                               [&ended] { ended.push_back("second"); });
    EXPECT_FLOAT_EQ(m_Blink->GetNode().Position().x, 10.0f) << "the running animation jumped";
    EXPECT_EQ(Copy("Right").GetComponent<engine::Image>()->Sprite(), "Sprites/Guns/Gun_02");

    Frames(12);  // the first ends at 0.3 s; the second starts at once where it was asked for
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    EXPECT_TRUE(m_Blink->ActiveSelf());
    EXPECT_FLOAT_EQ(m_Blink->GetNode().Position().x, 300.0f);
    EXPECT_EQ(Copy("Right").GetComponent<engine::Image>()->Sprite(), "Sprites/Guns/Gun_05");

    // The second animation began in the frame that ended the first, so its last frame is the 36th
    // overall: 6 + 12 + 17 leaves it one short.
    Frames(17);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    Frames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(m_Blink->ActiveSelf());
    Frames(30);
    EXPECT_EQ(ended.size(), 2u);
}

// ---- coin burst

class CoinAniTest : public EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        // Counts the arrival events, which lets the test tell a single report from one for each
        // coin.
        Dispatcher::getInstance().AddObserver(m_Observer, "UpdateCoinsAni",
                                              [this](EventRecord*) { ++m_Arrived; });
    }
    SceneObject& m_Observer = SceneObject::Create("Observer");
    int m_Arrived = 0;
};

TEST_F(CoinAniTest, SpreadsTwentyCoinsThenTheFirstArrivalIsReportedAndTheBurstRemovesItself) {
    SceneObject& icon = Point(m_UIActive, "imgCoins", Vector3(-400.0f, 850.0f, 0.0f));
    SceneObject& burst = Place("Prefabs/CoinAni", m_UIActive);
    // The target is set before any frame has run, because the coins need it once they leave.
    burst.GetComponent<CoinAni>()->target = &icon;
    // Turns false when the burst is destroyed, so its end can be checked without touching the
    // object itself.
    const engine::Ref<SceneObject> alive(&burst);

    // Stops one frame short of 0.3 s, when all twenty coins exist and none has left yet. The small
    // addition to the radius allows for float rounding.
    RunFor(0.3 - kFrame);
    ASSERT_EQ(burst.Children().size(), 20u);
    for (const auto& coin : burst.Children())
        EXPECT_LE(glm::length(coin->GetNode().LocalPosition()), CoinAni::kSpreadRadius + 1e-3f);

    RunFor(0.55);  // the first coin has flown its 0.3 s
    EXPECT_EQ(m_Arrived, 1);
    ASSERT_TRUE(alive);
    EXPECT_EQ(burst.Children().size(), 19u) << "the first coin is not removed on arrival";
    // The second coin set off a frame after the first and has arrived too.
    const Vector3 second = burst.Children().front()->GetNode().Position();
    // With the first coin removed, the second is at the front of the children. It is compared with
    // the icon's position, to a hundredth of a unit.
    EXPECT_NEAR(second.x, -400.0f, 1e-2f);
    EXPECT_NEAR(second.y, 850.0f, 1e-2f);

    RunFor(0.3);  // 19 frames of departures plus 0.4 s after the last
    EXPECT_FALSE(alive);
    EXPECT_EQ(m_Arrived, 1) << "only the first coin reports";
}

// ---- diamond curve

class BezierDrawLineTest : public EffectsWorld {
protected:
    // Builds a curve on a new holder at the origin, with one element per way point. The fields are
    // filled in before a frame runs, as the samples are taken in the first one. Every call points
    // m_Holder at the newest holder.
    BezierDrawLine& Curve(std::vector<Vector3> points, bool popIn) {
        SceneObject& holder = Point(m_UIActive, "Diamond", Vector3(0.0f));
        auto& curve = holder.AddComponent<BezierDrawLine>();
        for (std::size_t i = 0; i < points.size(); ++i)
            curve.wayPoint.emplace_back(&Point(m_UIActive, "P" + std::to_string(i), points[i]));
        curve.go = engine::ResourcePath("Prefabs/FlyDiamond");
        curve.diamondSp = {"Sprites/UI/icon_diamond_2"};
        // Used as a switch here, despite its name: true makes the diamond pop in and wait before
        // it flies.
        curve.startAniTime = popIn;
        curve.closeAciton = [this] { ++m_Closed; };
        m_Holder = &holder;
        return curve;
    }
    Vector3 Flying(const BezierDrawLine& curve) const { return curve.player->GetNode().Position(); }

    // Turns empty when the curve's object is destroyed on arrival, which the flight test uses as
    // its check.
    engine::Ref<SceneObject> m_Holder;
    int m_Closed = 0;
};

TEST_F(BezierDrawLineTest, SamplesTheCurveThroughTheWayPoints) {
    struct Case {
        std::vector<Vector3> points;
        Vector3 atHalf;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {100, 200, 0}, {300, 0, 0}}, {125, 100, 0}},  // quadratic: P0/4 + P1/2 + P2/4
        {{{0, 0, 0}, {400, 0, 0}}, {200, 0, 0}},
        {{{70, -20, 0}}, {70, -20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        BezierDrawLine& curve = Curve(c.points, false);
        Frames(1);
        // Sample i lies at i / 100 of the curve, so index 50 is exactly the middle and the last
        // one, 99, is just short of the end. Dividing by 99 would put index 50 of the straight
        // line at about 202 and not at 200.
        ASSERT_EQ(curve.linePointList.size(), 100u);
        EXPECT_EQ(curve.linePointList.front(), c.points.front());
        EXPECT_NEAR(curve.linePointList[50].x, c.atHalf.x, 1e-3f);
        EXPECT_NEAR(curve.linePointList[50].y, c.atHalf.y, 1e-3f);
        // Switches this curve off, so that it doesn't fly on while the next case is sampled on the
        // same canvas.
        m_Holder->SetActive(false);
    }
}

TEST_F(BezierDrawLineTest, FliesFiftyStepsToTheEndThenHidesAndRunsTheCloseAction) {
    BezierDrawLine& curve = Curve({{0, 0, 0}, {200, 400, 0}, {-300, 800, 0}}, false);
    Frames(1);
    ASSERT_TRUE(curve.player);
    SceneObject& flying = *curve.player;
    EXPECT_EQ(flying.Parent(), &m_Canvas) << "flies under the root of the tree";
    EXPECT_EQ(flying.GetComponent<engine::Image>()->Sprite(), "Sprites/UI/icon_diamond_2");
    EXPECT_EQ(flying.GetNode().LocalScale(), Vector3(1.0f));
    // The curve goes with its object on arrival; the flight is checked against a copy.
    const std::vector<Vector3> points = curve.linePointList;
    EXPECT_EQ(flying.GetNode().Position(), points[1]) << "one step a frame from the first frame";

    // Each frame advances two samples: the first frame lands on index 1, and 48 more give 1 + 2 x
    // 48 = 97. The 50th reaches 99, the last sample, and ends the flight.
    Frames(48);
    EXPECT_EQ(m_Closed, 0);
    EXPECT_EQ(flying.GetNode().Position(), points[97]);
    Frames(1);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_EQ(flying.GetNode().Position(), points[99]);
    // The two objects end differently: the flying one is only hidden, so it can still be read
    // here, while the curve's holder is gone and the curve reference with it.
    EXPECT_FALSE(flying.ActiveSelf());
    EXPECT_FALSE(m_Holder) << "the curve's own object is destroyed";
}

TEST_F(BezierDrawLineTest, WithThePopInItWaitsItsRandomTimesBeforeFlying) {
    BezierDrawLine& curve = Curve({{0, 0, 0}, {0, 500, 0}}, true);
    // The times are drawn as soon as the component is added, before the first frame. Being random,
    // they are checked by range, and the waits below are computed from the drawn values.
    EXPECT_GE(curve.time1, 0.1f);
    EXPECT_LE(curve.time1, 1.0f);
    EXPECT_GE(curve.time2, 0.1f);
    EXPECT_LE(curve.time2, 1.0f);
    EXPECT_FLOAT_EQ(curve.overTime, curve.time1 + curve.time2);
    Frames(1);
    EXPECT_EQ(curve.player->GetNode().LocalScale(), Vector3(0.0f)) << "pops in from nothing";

    // With the frame above, this ends one frame before overTime plus 0.3 s. The diamond is more
    // than half grown by then but still on the first sample.
    RunFor(curve.overTime + 0.3 - 2 * kFrame);
    EXPECT_EQ(Flying(curve), curve.linePointList.front()) << "moved during the pop-in";
    EXPECT_GT(curve.player->GetNode().LocalScale().x, 0.5f);
    // Covers the last frame of waiting and the 50 frames of flight, about 0.83 s, with time to
    // spare.
    RunFor(1.5);
    EXPECT_EQ(m_Closed, 1);
}

// ---- layout helpers

TEST(AdaptiveComponentTest, MovesTowardsMaxAdaptivePosOnlyOnScreensTallerThanTheLayout) {
    // The laid-out position differs from both others, so an element left alone can be told from
    // one moved to its normal position.
    const Vector3 laidOut(5.0f, 5.0f, 0.0f), normal(0.0f, 0.0f, 0.0f), max(0.0f, 100.0f, 0.0f);
    struct Case {
        int width, height;
        Vector3 expected;
    };
    // Height divided by width decides. The way to the maximum runs from 1.77 to 2.22: 2000 / 1080
    // = 1.852 is 0.1819 of it, so y becomes 18.19, and 2400 / 1080 = 2.222 is already past the
    // end.
    const Case cases[] = {
        {1080, 2400, max},                   // 20:9
        {1080, 2600, max},                   // beyond 2.22
        {1080, 1920, laidOut},               // the layout's own 9:16
        {1080, 2000, {0.0f, 18.19f, 0.0f}},  // (1.852 - 1.77) / 0.45 of the way
        {1920, 1080, normal},                // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Engine engine;
        engine::Screen::SetSize(c.width, c.height);
        SceneObject& element = SceneObject::Create("Element");
        element.GetNode().SetLocalPosition(laidOut);
        auto& adaptive = element.AddComponent<AdaptiveComponent>();
        // The positions are assigned after the component is added and before the first step, which
        // is when it moves the element.
        adaptive.NormalPos = normal;
        adaptive.MaxAdaptivePos = max;
        engine.StepFixed();
        EXPECT_NEAR(element.GetNode().LocalPosition().x, c.expected.x, 1e-2f);
        EXPECT_NEAR(element.GetNode().LocalPosition().y, c.expected.y, 1e-2f);
    }
    // The screen size is static and outlives the engines made in the loop, so it is put back for
    // the tests that follow.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST(EffectsTest, RotateTurnsSixtyDegreesASecondAboutTheForwardAxis) {
    engine::Engine engine;
    SceneObject& rays = SceneObject::Create("Rays");
    // The speed has no influence on the expected angles: whatever is set here, the turn stays at
    // 60 degrees a second.
    rays.AddComponent<Rotate>().speed = 500.0f;
    // Thirty turns a second: the first frame does not move it, the second turns two frames' worth.
    engine.StepFixed();
    EXPECT_NEAR(rays.GetNode().LocalEulerAngles().z, 0.0f, 1e-3f);
    engine.StepFixed();
    EXPECT_NEAR(rays.GetNode().LocalEulerAngles().z, 2.0f, 1e-3f);
    // Starts at 2 because two steps have already run. Every second step turns by 60 / 30 = 2
    // degrees, so 30 steps make 15 turns and 30 degrees.
    for (int i = 2; i < 30; ++i) engine.StepFixed();
    EXPECT_NEAR(rays.GetNode().LocalEulerAngles().z, 30.0f, 1e-2f);
    EXPECT_NEAR(rays.GetNode().LocalEulerAngles().x, 0.0f, 1e-3f);
    for (int i = 0; i < 60; ++i) engine.StepFixed();
    EXPECT_NEAR(rays.GetNode().LocalEulerAngles().z, 90.0f, 1e-2f);
}

TEST(EffectsTest, SetCanvasMatchesTheWidthOnlyOnScreensNarrowerThanNineBySixteen) {
    struct Case {
        int width, height;
        float match;
    };
    // Exactly 9:16 still counts as wide enough and gives 1, as do 3:4 and landscape. Only 1080 x
    // 2400, narrower than that, gives 0.
    const Case cases[] = {{540, 960, 1.0f}, {1080, 2400, 0.0f}, {1200, 1600, 1.0f}, {1920, 1080, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Engine engine;
        engine::Screen::SetSize(c.width, c.height);
        SceneObject& canvas = SceneObject::Create("Canvas");
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        // Starts at a value no case expects, so a component that did nothing would fail every one
        // of them. No step follows, because the match is set as soon as the component is added.
        scaler.SetMatchWidthOrHeight(0.5f);
        canvas.AddComponent<SetCanvas>();
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), c.match);
    }
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
}  // namespace armory
