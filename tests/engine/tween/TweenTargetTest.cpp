/*
 * Runs tweens against live scene objects and looks at what they leave in the node, RectTransform
 * or Graphic after a number of fixed frames. At 1/60 s per frame, durations translate directly
 * into frame counts: 0.25 s is 15 frames. One group of tests checks the values written and that
 * tweens on different parts of one target do not disturb each other. Another checks lifetime:
 * completion, killing, switching off and destroying the target. The shake tests record the
 * rotation after each frame and judge the whole trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenTargetTest : public TweenFixture {};

// From the relative rotation's axis part: acos of a dot product is too coarse near zero.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // The rotation that leads from a to b. A quaternion and its negative stand for the same
    // rotation, so the sign of w is dropped below and the result stays between 0 and 180 degrees.
    const Quaternion d = glm::inverse(a) * b;
    return glm::degrees(2.0f * std::atan2(glm::length(Vector3(d.x, d.y, d.z)), std::fabs(d.w)));
}

TEST_F(TweenTargetTest, MoveWorksInWorldSpaceUnderAnOffsetParent) {
    TargetNode().SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    TargetNode().SetLocalScale(Vector3(2.0f));
    Node& child = SceneObject::Create("Child", &TargetNode()).GetNode();
    // The parent rises meanwhile (its tween runs first each frame); the child still lands on target.
    Tweens::MoveY(TargetNode(), 8.0f, 0.25f);
    Tweens::Move(child, Vector3(30.0f, 4.0f, 0.0f), 0.25f);
    Frames(15);
    EXPECT_NEAR(glm::length(child.Position() - Vector3(30.0f, 4.0f, 0.0f)), 0.0f, 1e-4f);
    // By now the parent is at (10, 8, 0) with scale 2, so the world target becomes ((30 - 10) / 2,
    // (4 - 8) / 2) in its space. A local target worked out once at the start would have missed, as
    // the parent was still at height 0.
    EXPECT_NEAR(glm::length(child.LocalPosition() - Vector3(10.0f, -2.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(TweenTargetTest, AxisMovesLeaveTheOtherAxesToOtherTweens) {
    Tweens::LocalMoveX(TargetNode(), 6.0f, 0.5f);
    Tweens::LocalMoveZ(TargetNode(), -3.0f, 0.25f);
    Frames(30);
    // The Z tween ends at frame 15 and the X tween runs on to 30. If X wrote back a whole position
    // remembered from its start, Z would be lost. The comparison is exact because a finished tween
    // leaves its end value itself, not a rounded approach to it.
    EXPECT_EQ(TargetNode().LocalPosition(), Vector3(6.0f, 0.0f, -3.0f));
}

TEST_F(TweenTargetTest, LocalRotateTakesTheShortWayToTheEulerAngles) {
    TargetNode().SetLocalEulerAngles(Vector3(0.0f, 350.0f, 0.0f));
    // Blending the plain numbers would pass (350 + 30) / 2 = 190 at the middle. The short way is
    // 40 degrees in all, 20 of them in the first 30 frames.
    Tweens::LocalRotate(TargetNode(), Vector3(0.0f, 30.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // Through 0, not back through 180: 350 -> 10 at the middle.
    EXPECT_LT(AngleBetween(TargetNode().LocalRotation(), QuaternionFromEuler(Vector3(0.0f, 10.0f, 0.0f))),
              0.01f);
    Frames(30);
    EXPECT_LT(AngleBetween(TargetNode().LocalRotation(), QuaternionFromEuler(Vector3(0.0f, 30.0f, 0.0f))),
              0.01f);
}

TEST_F(TweenTargetTest, AnchorPosMovesTheRectTransform) {
    RectTransform& rect = m_Object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(Vector2(100.0f, 0.0f));
    Tweens::AnchorPos(rect, Vector2(0.0f, 50.0f), 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(rect.AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 25.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f, 50.0f));
}

TEST_F(TweenTargetTest, ColourAndFadeShareAGraphic) {
    Graphic& graphic = m_Object.AddComponent<Graphic>();
    graphic.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Tweens::Color(graphic, engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(graphic, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(graphic.Color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(graphic.Color().b, 0.5f, 1e-3f);
    // After 0.25 s the colour is halfway but the fade, twice as long, only a quarter done. The
    // colour tween must leave alpha alone: its own target has alpha 1, yet the final colour below
    // has the fade's 0.
    EXPECT_NEAR(graphic.Color().a, 0.75f, 1e-3f);
    Frames(45);
    EXPECT_EQ(graphic.Color(), (engine::Color{0.0f, 0.0f, 1.0f, 0.0f}));
}

TEST_F(TweenTargetTest, DestroyingTheSceneObjectOfAGraphicKillsItsFade) {
    Graphic& graphic = m_Object.AddComponent<Graphic>();
    bool called = false;
    const TweenHandle fade = Tweens::Fade(graphic, 0.0f, 0.5f).OnComplete([&] { called = true; });
    Frames(2);
    SceneObject::Destroy(&m_Object);
    // Twice the fade's length, so a tween that was still alive would have completed and set the
    // flag.
    Frames(60);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(called);
}

TEST_F(TweenTargetTest, FloatCountsToTheEndAndDiesWithItsOwner) {
    std::vector<float> shown;
    Tweens::Float(m_Object, 0.0f, 100.0f, 0.1f, [&](float v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Frames(10);
    // 0.1 s is 6 frames, and the other 4 add nothing. The setter is not called with the start
    // value: the first entry already belongs to the first frame, so shown[2] is the state after 3
    // of 6 frames.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_NEAR(shown[2], 50.0f, 1e-3f);
    EXPECT_EQ(shown.back(), 100.0f);

    SceneObject& owner = SceneObject::Create("Counter");
    shown.clear();
    Tweens::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { shown.push_back(v); });
    Frames(3);
    SceneObject::Destroy(&owner);
    Frames(10);
    EXPECT_EQ(shown.size(), 4u);  // the frame of the destroy still counts, then nothing
}

TEST_F(TweenTargetTest, ADestroyedTargetsTweensAreGoneByTheEndOfItsFrame) {
    SceneObject& target = SceneObject::Create("Mover");
    // One reference is held here and one by the copy inside the completion action. The count falls
    // back to 1 only when the action itself is destroyed, which an inactive handle alone would not
    // prove.
    const auto held = std::make_shared<int>(0);
    const TweenHandle move = Tweens::LocalMoveX(target.GetNode(), 5.0f, 10.0f).OnComplete([held] {});
    Tweens::Fade(target.AddComponent<Graphic>(), 0.0f, 10.0f);
    Frames(2);
    ASSERT_EQ(m_Engine.Tweens().ActiveCount(), 2u);
    SceneObject::Destroy(&target);
    // One frame has to be enough for both tweens, the one on the node and the one on the Graphic
    // component.
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(m_Engine.Tweens().ActiveCount(), 0u);
    EXPECT_EQ(held.use_count(), 1) << "the tween and what its action held are freed with the target";
}

TEST_F(TweenTargetTest, TweenWaitsWhileItsObjectIsSwitchedOff) {
    int completions = 0;
    Tweens::LocalMoveX(TargetNode(), 10.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(3);
    const float reached = TargetNode().LocalPosition().x;
    m_Object.SetActive(false);
    // Far more than the 3 frames the tween still needs. Time spent switched off is not made up
    // either: afterwards it takes exactly those 3 frames to finish.
    Frames(20);
    EXPECT_EQ(TargetNode().LocalPosition().x, reached);
    EXPECT_EQ(completions, 0) << "no completion while the object is switched off";
    m_Object.SetActive(true);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TargetNode().LocalPosition().x, 10.0f);
}

TEST_F(TweenTargetTest, KillReachesEveryTweenOfItsTargetAndNoOther) {
    SceneObject& other = SceneObject::Create("Other");
    const TweenHandle mine[] = {Tweens::LocalMoveX(TargetNode(), 1.0f, 1.0f),
                                Tweens::Scale(TargetNode(), 2.0f, 1.0f),
                                Tweens::LocalMoveY(TargetNode(), 1.0f, 1.0f)};
    const TweenHandle theirs = Tweens::LocalMoveX(other.GetNode(), 1.0f, 1.0f);
    Frames(1);
    // The middle one of three is taken out, so the later kill has to find tweens on both sides of
    // the gap.
    mine[1].Kill();
    Frames(1);  // the killed one leaves the target's list; the others keep their places in it
    // Tweens made on the node are reached through its scene object here, and through the node
    // itself for the other object below. In both cases the handles turn inactive at once, without
    // another frame.
    Tweens::Kill(m_Object);
    for (const TweenHandle& handle : mine) EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(theirs.IsActive());
    Tweens::Kill(other.GetNode());
    EXPECT_FALSE(theirs.IsActive());
}

struct ShakeTrace {
    std::vector<float> angles;  // signed degrees about the local Z axis, per frame
    Quaternion end;
};

class TweenShakeTest : public TweenFixture {
protected:
    // Plays a Z-only shake to its end and records one angle per frame. Also checks that the node
    // finishes on exactly the rotation it started from.
    ShakeTrace ShakeZ(float duration, float strength, bool fadeOut) {
        // Tilted about two axes, so that a shake about the parent's Z axis would not pass for one
        // about the node's own.
        const Quaternion start = QuaternionFromEuler(Vector3(20.0f, 0.0f, 30.0f));
        TargetNode().SetLocalRotation(start);
        Tweens::ShakeRotation(TargetNode(), duration, Vector3(0.0f, 0.0f, strength), 10, 50.0f, fadeOut);
        ShakeTrace trace;
        // Rounded, since a product just below a whole number would otherwise lose its last frame.
        const int frames = static_cast<int>(std::lround(duration * 60.0f));
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Taking the start off from the left leaves the offset in the node's own axes. With
            // strength on Z alone its x and y are zero, so z and w give the angle together with
            // its sign, which the reversal count needs.
            const Quaternion offset = glm::inverse(start) * TargetNode().LocalRotation();
            trace.angles.push_back(glm::degrees(2.0f * std::atan2(offset.z, offset.w)));
        }
        trace.end = TargetNode().LocalRotation();
        EXPECT_EQ(trace.end, start);
        return trace;
    }
};

TEST_F(TweenShakeTest, ShakesAboutVibratoTimesPerSecondWithinStrengthAndEndsAtTheStart) {
    const ShakeTrace trace = ShakeZ(1.0f, 40.0f, false);
    float largest = 0.0f;
    int reversals = 0;
    for (std::size_t i = 1; i + 1 < trace.angles.size(); ++i) {
        largest = std::max(largest, std::fabs(trace.angles[i]));
        const float before = trace.angles[i] - trace.angles[i - 1];
        const float after = trace.angles[i + 1] - trace.angles[i];
        // A turning point is where the step into a frame and the step out of it have opposite
        // signs: 10, 30, 20 gives 20 and -10, one reversal. A shake of 10 per second should give
        // about 10 of them in its one second.
        if (before * after < 0.0f) ++reversals;
    }
    EXPECT_LE(largest, 40.01f);
    EXPECT_GT(largest, 30.0f);
    EXPECT_GE(reversals, 8);
    EXPECT_LE(reversals, 12);
}

TEST_F(TweenShakeTest, FadeOutShrinksTheShakeTowardsTheEnd) {
    const ShakeTrace trace = ShakeZ(1.0f, 40.0f, true);
    // Largest swing over the frames from up to but not including to. The first third of the shake
    // is compared with its last quarter.
    const auto peak = [&](std::size_t from, std::size_t to) {
        float largest = 0.0f;
        for (std::size_t i = from; i < to; ++i) largest = std::max(largest, std::fabs(trace.angles[i]));
        return largest;
    };
    EXPECT_GT(peak(0, 20), 25.0f);
    EXPECT_LT(peak(45, 60), 0.5f * peak(0, 20));
}

TEST_F(TweenShakeTest, ShakeOfADestroyedNodeStopsQuietly) {
    const TweenHandle shake = Tweens::ShakeRotation(TargetNode(), 0.5f, Vector3(10.0f));
    Frames(5);
    SceneObject::Destroy(&m_Object);
    // Runs past the shake's 30 frames, so the whole time in which it would have turned the node
    // passes with the node gone.
    Frames(40);
    EXPECT_FALSE(shake.IsActive());
}

}  // namespace
}  // namespace engine
