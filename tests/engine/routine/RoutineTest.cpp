/*
 * Checks when routines and delayed calls run, measured in engine frames. Stepper's routines note
 * the frame number as they go, the fixture's Frames advances the engine by fixed steps, and the
 * tests compare the noted numbers with the expected ones. A routine runs up to its first wait
 * inside StartRoutine, so what it notes there carries the frame count at the time of starting. The
 * expected numbers rest on 60 steps making one second of unscaled time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

using namespace engine;

namespace {

// Notes the frame number at each step of its routines.
class Stepper : public Component {
public:
    std::vector<std::int64_t> steps;

    Routine WaitSeconds(float seconds) {
        steps.push_back(Time::FrameCount());
        co_await Wait::Seconds(seconds);
        steps.push_back(Time::FrameCount());
    }
    // Notes just the end of the wait, unlike WaitSeconds, so a test can tell the two apart in the
    // shared steps.
    Routine WaitUnscaled(float seconds) {
        co_await Wait::UnscaledSeconds(seconds);
        steps.push_back(Time::FrameCount());
    }
    Routine EveryFrame() {
        for (;;) {
            steps.push_back(Time::FrameCount());
            co_await Wait::Frame();
        }
    }
    // The flag is written after the wait, so the caller's bool must live until the routine has
    // resumed or been stopped.
    Routine EndOfFrame(bool* sawLateUpdate) {
        co_await Wait::EndOfFrame();
        *sawLateUpdate = lateUpdates > 0;
        steps.push_back(Time::FrameCount());
    }
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
    // Ends without ever waiting (a burst that finds the magazine empty).
    Routine EndsAtOnce() {
        steps.push_back(Time::FrameCount());
        co_return;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine m_Engine;
    SceneObject& m_Object = SceneObject::Create("Stepper");
    Stepper& m_Stepper = m_Object.AddComponent<Stepper>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Engine.StepFixed();
    }
};

TEST_F(RoutineTest, WaitSecondsFollowsGameTimeAndTimeScale) {
    m_Stepper.StartRoutine(m_Stepper.WaitSeconds(0.5f));
    EXPECT_EQ(m_Stepper.steps, (std::vector<std::int64_t>{0})) << "runs to its first wait at once";
    // 0.5 s is 30 steps: after 29 the wait must still hold, and the next step must end it.
    Frames(29);
    EXPECT_EQ(m_Stepper.steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(m_Stepper.steps, (std::vector<std::int64_t>{0, 30}));

    m_Stepper.steps.clear();
    // At half speed each step adds half as much game time, so the same 0.5 s takes 60 steps.
    Time::SetTimeScale(0.5f);
    m_Stepper.StartRoutine(m_Stepper.WaitSeconds(0.5f));
    Frames(59);
    EXPECT_EQ(m_Stepper.steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(m_Stepper.steps.size(), 2u);
}

TEST_F(RoutineTest, UnscaledWaitRunsWhilePaused) {
    Time::SetTimeScale(0.0f);
    m_Stepper.StartRoutine(m_Stepper.WaitUnscaled(0.25f));
    m_Stepper.StartRoutine(m_Stepper.WaitSeconds(0.25f));
    Frames(20);
    // The 0 is noted by WaitSeconds as it starts; the 15 is the unscaled wait ending, as 0.25 s is
    // 15 steps.
    EXPECT_EQ(m_Stepper.steps, (std::vector<std::int64_t>{0, 15})) << "the scaled wait never ends";
}

TEST_F(RoutineTest, FrameWaitsResumeOncePerFrame) {
    const RoutineId id = m_Stepper.StartRoutine(m_Stepper.EveryFrame());
    Frames(3);
    m_Stepper.StopRoutine(id);
    Frames(3);
    // The 0 comes from the start itself and 1 to 3 from the frames; the three frames after the
    // stop add nothing.
    EXPECT_EQ(m_Stepper.steps, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    Frames(1);  // Stepper starts
    bool sawLateUpdate = false;
    // Clears the LateUpdate calls of the first frame, so the flag can become true only through the
    // frame in which the routine resumes.
    m_Stepper.lateUpdates = 0;
    m_Stepper.StartRoutine(m_Stepper.EndOfFrame(&sawLateUpdate));
    Frames(1);
    EXPECT_TRUE(sawLateUpdate);
    EXPECT_EQ(m_Stepper.steps, (std::vector<std::int64_t>{2}));
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationOrDestruction) {
    m_Stepper.StartRoutine(m_Stepper.EveryFrame());
    m_Stepper.StartRoutine(m_Stepper.WaitSeconds(0.1f));
    m_Object.SetActive(false);
    // Checked without a step in between: deactivation ends both routines at once, not at the next
    // pass.
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
    m_Object.SetActive(true);
    // A component that was switched off and on again can start routines as before; the nonzero id
    // shows this one is waiting.
    EXPECT_EQ(m_Stepper.StartRoutine(m_Stepper.EveryFrame()) != 0, true);
    SceneObject::Destroy(&m_Object);
    Frames(3);
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatEndsWithoutWaitingRunsOnceAndHasNoId) {
    EXPECT_EQ(m_Stepper.StartRoutine(m_Stepper.EndsAtOnce()), 0u);
    EXPECT_EQ(m_Stepper.StartRoutine(m_Stepper.EndsAtOnce()), 0u);
    m_Engine.StepFixed();
    // One note from each start; the frame in between must not run either routine a second time.
    EXPECT_EQ(m_Stepper.steps.size(), 2u);
}

TEST_F(RoutineTest, InvokeAndCancelInvoke) {
    int calls = 0;
    m_Stepper.Invoke([&] { ++calls; }, 0.1f);
    m_Stepper.Invoke([&] { calls += 10; }, 0.2f);
    // Six steps are 0.1 s, so the first call is made and the second, due after twelve, is still
    // pending for CancelInvoke to drop.
    Frames(6);
    EXPECT_EQ(calls, 1);
    m_Stepper.CancelInvoke();
    EXPECT_FALSE(m_Stepper.IsInvoking());
    Frames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, CancelInvokeLeavesRoutinesRunningAndStoppingAllEndsBoth) {
    int calls = 0;
    m_Stepper.StartRoutine(m_Stepper.EveryFrame());
    m_Stepper.Invoke([&] { ++calls; }, 0.1f);
    EXPECT_TRUE(m_Stepper.IsInvoking());
    m_Stepper.CancelInvoke();
    EXPECT_FALSE(m_Stepper.IsInvoking());
    Frames(10);
    EXPECT_EQ(calls, 0);
    // One note at the start plus one for each of the ten frames.
    EXPECT_EQ(m_Stepper.steps.size(), 11u) << "the routine went on";

    m_Stepper.Invoke([&] { ++calls; }, 0.1f);
    // Ends the waiting routine and the pending call together, whereas CancelInvoke left the
    // routine alone.
    m_Stepper.StopAllRoutines();
    EXPECT_FALSE(m_Stepper.IsInvoking());
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_Stepper.steps.size(), 11u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
    struct SelfStopper : Component {
        RoutineId self = 0;
        int children = 0;
        Routine Child() {
            ++children;
            co_return;
        }
        Routine Run() {
            // self is filled in after StartRoutine returns, so Run has to wait a frame before
            // using it; earlier it would still read 0.
            co_await Wait::Frame();
            // The child starts and finishes inside the pass that is running this routine, so the
            // scheduler has to cope with a start in mid-pass.
            StartRoutine(Child());
            StopRoutine(self);
            co_await Wait::Frame();
            ADD_FAILURE() << "resumed after stopping itself";
        }
    };
    auto& stopper = SceneObject::Create("S").AddComponent<SelfStopper>();
    stopper.self = stopper.StartRoutine(stopper.Run());
    Frames(3);
    EXPECT_EQ(stopper.children, 1);
    // Neither the stopped routine nor its finished child may remain held.
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatEndsBeforeItsFirstWaitGetsNoId) {
    struct Instant : Component {
        int runs = 0;
        Routine Once() {
            ++runs;
            co_return;
        }
    };
    auto& instant = SceneObject::Create("I").AddComponent<Instant>();
    EXPECT_EQ(instant.StartRoutine(instant.Once()), 0u);
    // The body has already run by the time StartRoutine returns; no frame is stepped in this test.
    EXPECT_EQ(instant.runs, 1);
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
}

}  // namespace
