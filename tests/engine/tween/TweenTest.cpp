/*
 * Checks, frame by frame, what a tween writes to a node and when its completion action runs. Each
 * test starts tweens through the static calls, chains settings on the returned handle, advances
 * the engine with Frames and reads the node back. At the default step a frame lasts 1/60 s, since
 * 30 of them bring a one-second linear move to its middle, so a frame count divided by 60 is the
 * time in seconds. Completion actions count or flag into locals captured by reference, which shows
 * a call that is missing as well as one too many.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenTest : public TweenFixture {};

// The end position is compared exactly, because the last frame has to write the target value
// itself and not a sum of steps near it. The 30 frames after the end would reveal a second
// completion.
TEST_F(TweenTest, MoveOverFixedFramesIsHalfwayAtHalfTimeAndCompletesOnceAtTheEnd) {
    int completed = 0;
    const TweenHandle move = Tweens::LocalMove(TargetNode(), Vector3(60.0f, -30.0f, 6.0f), 1.0f)
                                 .SetEase(Ease::Linear)
                                 .OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(TargetNode().LocalPosition().x, 30.0f, 1e-3f);
    EXPECT_NEAR(TargetNode().LocalPosition().y, -15.0f, 1e-3f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(30);
    EXPECT_EQ(TargetNode().LocalPosition(), Vector3(60.0f, -30.0f, 6.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m_Engine.Tweens().ActiveCount(), 0u);
}

// Frame times like 0.02 are a hair short in float; N of them must still end an N-frame tween.
TEST_F(TweenTest, EndsOnItsLastFrameWhateverTheStep) {
    for (float step : {1.0f / 60.0f, 1.0f / 30.0f, 0.02f, 0.01f}) {
        SCOPED_TRACE(step);
        m_Engine.SetFixedStep(step);
        // The previous pass left x at 1, the very value this one moves to; without the reset the x
        // check before the last frame would fail.
        TargetNode().SetLocalPosition(Vector3(0.0f));
        int completed = 0;
        Tweens::LocalMoveX(TargetNode(), 1.0f, 1.0f).OnComplete([&] { ++completed; });
        // Gives 60, 30, 50 and 100 frames. Rounding, not truncating, keeps the count right even if
        // the float quotient falls just under the whole number.
        const int frames = static_cast<int>(std::lround(1.0f / step));
        Frames(frames - 1);
        EXPECT_EQ(completed, 0);
        EXPECT_LT(TargetNode().LocalPosition().x, 1.0f);
        Frames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(TargetNode().LocalPosition().x, 1.0f);
    }
}

// Quadratic ease-out is 1 - (1 - t)^2, so half the time gives 1 - 0.25 = 0.75 of the way, where a
// linear move would be at 50.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::LocalMoveX(TargetNode(), 100.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(TargetNode().LocalPosition().x, 75.0f, 1e-2f);
}

// From 10 to 20 the middle is 15. A start value taken at creation would be 0 and give 10 instead.
TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    Tweens::LocalMoveX(TargetNode(), 20.0f, 1.0f).SetEase(Ease::Linear);
    TargetNode().SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));  // after creation, before the first frame
    Frames(30);
    EXPECT_NEAR(TargetNode().LocalPosition().x, 15.0f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueBack) {
    int completed = 0;
    Tweens::LocalMoveX(TargetNode(), 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completed;
    });
    Frames(15);
    EXPECT_EQ(TargetNode().LocalPosition().x, 0.0f);
    TargetNode().SetLocalPosition(Vector3(4.0f, 0.0f, 0.0f));
    // Frame 30 is the end of the delay: x is still the 4 set from outside, so the waiting tween
    // wrote nothing over it. From there it runs 4 to 10, which makes 7 at frame 45 and 10 at frame
    // 60.
    Frames(15);
    EXPECT_NEAR(TargetNode().LocalPosition().x, 4.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(TargetNode().LocalPosition().x, 7.0f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(TargetNode().LocalPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, IndependentTweenRunsAtTimeScaleZeroAndTheOthersWait) {
    m_Engine.GetTime().timeScale = 0.0f;
    SceneObject& other = SceneObject::Create("Other");
    // The press animation of a button: shrinks to 80% and comes back within 0.1 s.
    const AnimationCurve press{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.2f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    bool pressed = false;
    // The curve's value is the share of the way from the start scale 1 to the end value 0. At half
    // time it is 0.2, so the scale is 1 - 0.2 = 0.8; at the end it is back to 0, so the tween
    // finishes at scale 1 although its end value is 0.
    Tweens::Scale(TargetNode(), 0.0f, 0.1f).SetEase(press).SetUpdate(true).OnComplete([&] {
        pressed = true;
    });
    Tweens::Scale(other.GetNode(), 0.0f, 0.1f);

    Frames(3);
    EXPECT_NEAR(TargetNode().LocalScale().x, 0.8f, 1e-4f);
    Frames(3);
    EXPECT_FLOAT_EQ(TargetNode().LocalScale().x, 1.0f);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(other.GetNode().LocalScale(), Vector3(1.0f));

    m_Engine.GetTime().timeScale = 1.0f;
    // Six frames are the full 0.1 s, so the scaled tween needs its whole duration now: none of it
    // passed while time stood still.
    Frames(6);
    EXPECT_EQ(other.GetNode().LocalScale(), Vector3(0.0f));
}

struct LoopCase {
    LoopType type;
    int loops;
    float atFrame40;  // 0.667 s into runs of 0.5 s: a third into the second run
    float final;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter;
// without it the case would appear as raw bytes.
void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << "type " << static_cast<int>(c.type) << " x" << c.loops;
}

class TweenLoopTest : public TweenFixture, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, RunsTheLoopsAndEndsWhereTheLastRunEnds) {
    const LoopCase& c = GetParam();
    int completed = 0;
    Tweens::LocalMoveX(TargetNode(), 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completed; });
    Frames(40);
    EXPECT_NEAR(TargetNode().LocalPosition().x, c.atFrame40, 1e-3f);
    // Together with the 40 frames already run this makes 30 * loops - 1, one frame short of the
    // end: 19 more for two loops, 49 for three. The single frame after it must then complete the
    // tween.
    Frames(30 * c.loops - 41);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(TargetNode().LocalPosition().x, c.final, 1e-4f);
    Frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(TargetNode().LocalPosition().x, c.final, 1e-4f);
}

// A third into the second run, Restart is at 10/3 again, Yoyo is on its way back at 10 - 10/3, and
// Incremental has added the first run, 10 + 10/3. Yoyo ends at the start after an even number of
// loops and at the target after an odd one.
INSTANTIATE_TEST_SUITE_P(TweenLoops, TweenLoopTest,
                         testing::Values(LoopCase{LoopType::Restart, 3, 10.0f / 3.0f, 10.0f},
                                         LoopCase{LoopType::Yoyo, 2, 20.0f / 3.0f, 0.0f},
                                         LoopCase{LoopType::Yoyo, 3, 20.0f / 3.0f, 10.0f},
                                         LoopCase{LoopType::Incremental, 3, 40.0f / 3.0f, 30.0f}));

// 600 frames are 10 s, or a hundred runs of 0.1 s. Kill without an argument leaves the value where
// it is and skips the completion action.
TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndNeverComplete) {
    int completed = 0;
    const TweenHandle spin =
        Tweens::LocalMoveX(TargetNode(), 1.0f, 0.1f).SetLoops(-1).OnComplete([&] { ++completed; });
    Frames(600);
    EXPECT_TRUE(spin.IsActive());
    spin.Kill();
    EXPECT_FALSE(spin.IsActive());
    const float x = TargetNode().LocalPosition().x;
    Frames(10);
    EXPECT_EQ(TargetNode().LocalPosition().x, x);
    EXPECT_EQ(completed, 0);
}

// Completing means the end of all loops, not of the current one: two Yoyo runs finish back at 0,
// four Incremental runs of 5 finish at 20. A second Kill(true) on the finished handle must not
// call the action again.
TEST_F(TweenTest, KillCompletingJumpsToTheEndOfTheLastLoop) {
    int completed = 0;
    const TweenHandle yoyo = Tweens::LocalMoveX(TargetNode(), 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    SceneObject& other = SceneObject::Create("Other");
    const TweenHandle steps =
        Tweens::LocalMoveX(other.GetNode(), 5.0f, 1.0f).SetLoops(4, LoopType::Incremental).OnComplete([&] {
            ++completed;
        });
    Frames(10);
    yoyo.Kill(true);
    steps.Kill(true);
    EXPECT_FLOAT_EQ(TargetNode().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(other.GetNode().LocalPosition().x, 20.0f);
    EXPECT_EQ(completed, 1);
    steps.Kill(true);
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillCompletingBeforeTheFirstFrameStillStartsFromTheCurrentValue) {
    TargetNode().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    Tweens::LocalMoveX(TargetNode(), 10.0f, 1.0f)
        .SetLoops(2, LoopType::Incremental)
        .SetDelay(5.0f)
        .Kill(true);
    // The start value 2 is read during the kill, which also skips the delay. One run adds 10 - 2 =
    // 8, so two end at 2 + 8 + 8 = 18.
    EXPECT_FLOAT_EQ(TargetNode().LocalPosition().x, 18.0f);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTarget) {
    SceneObject& other = SceneObject::Create("Other");
    int completed = 0;
    Tweens::LocalMoveX(TargetNode(), 10.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::Scale(TargetNode(), 2.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::LocalMoveX(other.GetNode(), 10.0f, 1.0f);
    Frames(10);
    const Vector3 position = TargetNode().LocalPosition();
    const Vector3 scale = TargetNode().LocalScale();
    Tweens::Kill(TargetNode());
    // With the 10 frames before, this is more than the one second the other node's move takes, so
    // that move gets to its end while both tweens of the killed target stay frozen.
    Frames(60);
    EXPECT_EQ(TargetNode().LocalPosition(), position);
    EXPECT_EQ(TargetNode().LocalScale(), scale);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(other.GetNode().LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    TargetNode().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    // From swaps the ends: x runs from 10 down to the 3 it had at the call, so halfway is 6.5.
    Tweens::LocalMoveX(TargetNode(), 10.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(TargetNode().LocalPosition().x, 10.0f);  // at once, not on the first frame
    Frames(15);
    EXPECT_NEAR(TargetNode().LocalPosition().x, 6.5f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(TargetNode().LocalPosition().x, 3.0f);
}

// A pop up and back, chained from the completion action of the first half.
TEST_F(TweenTest, TweensCreatedAndKilledFromCompletionActionsAreSafe) {
    SceneObject& other = SceneObject::Create("Other");
    const TweenHandle doomed = Tweens::LocalMoveX(other.GetNode(), 10.0f, 1.0f);
    bool done = false;
    Tweens::Scale(TargetNode(), 1.2f, 0.2f).OnComplete([&] {
        doomed.Kill();
        // Many, to make the manager's storage grow while it is being walked.
        for (int i = 0; i < 64; ++i) Tweens::LocalMoveY(TargetNode(), static_cast<float>(i), 0.1f);
        Tweens::Scale(TargetNode(), 1.0f, 0.2f).OnComplete([&] { done = true; });
    });
    // Twelve frames are the 0.2 s of the first half, so the completion action has run by now. The
    // moves and the second scale it started finish within the next twelve.
    Frames(12);
    EXPECT_FLOAT_EQ(TargetNode().LocalScale().x, 1.2f);
    EXPECT_FALSE(doomed.IsActive());
    Frames(12);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(TargetNode().LocalScale().x, 1.0f);
    EXPECT_EQ(m_Engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutTheirActions) {
    bool called = false;
    SceneObject& child = SceneObject::Create("Child", &TargetNode());
    const TweenHandle move = Tweens::LocalMoveX(TargetNode(), 10.0f, 0.5f).OnComplete([&] { called = true; });
    const TweenHandle delayed =
        Tweens::Move(child.GetNode(), Vector3(5.0f), 0.5f).SetDelay(0.2f).OnComplete([&] { called = true; });
    // Five frames are under the 0.2 s delay, so the child's tween is destroyed while still waiting
    // and the parent's while already moving; both paths have to drop the action.
    Frames(5);
    SceneObject::Destroy(&m_Object);  // the child goes with it
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    Frames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_Engine.Tweens().ActiveCount(), 0u);
    // Handles of dead tweens ignore everything.
    move.SetDelay(1.0f).SetLoops(3).From().Kill(true);
    // On a live tween Kill(true) runs the completion action, so the flag would have turned true
    // had the handle still reached anything.
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
