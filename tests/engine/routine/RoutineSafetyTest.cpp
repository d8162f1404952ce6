/*
 * Puts the routine scheduler through awkward cases: a routine that finishes while it is being
 * started from Update, a wait condition that stops other routines during the pass, and captures
 * that a wait condition may not own. Churner supplies the routines, and the engine's Count shows
 * how many are still held after each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

using namespace engine;

namespace {

// Routines started and stopped from places other than the routine pass, and waits whose
// condition has side effects on the scheduler.
class Churner : public Component {
public:
    // Starts at a value other than 0, so the test can tell a reported 0 from an id that was never
    // assigned.
    RoutineId quickId = 99;
    bool startQuickInUpdate = false;
    int resumed = 0;

    Routine Quick() { co_return; }
    Routine Frames() {
        for (;;) {
            co_await Wait::Frame();
            ++resumed;
        }
    }
    void Update() override {
        if (startQuickInUpdate) quickId = StartRoutine(Quick());
    }
};

class RoutineSafetyTest : public ::testing::Test {
protected:
    Engine m_Engine;
    Churner& m_Churner = SceneObject::Create("Churner").AddComponent<Churner>();
};

TEST_F(RoutineSafetyTest, RoutineThatEndsAtOnceOutsideThePassReportsNoId) {
    m_Churner.startQuickInUpdate = true;
    m_Engine.StepFixed();
    m_Engine.StepFixed();
    EXPECT_EQ(m_Churner.quickId, 0u) << "a routine that ended inside Start has nothing to stop";
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
}

TEST_F(RoutineSafetyTest, WaitConditionMayStopOtherRoutines) {
    RoutineId victims[2] = {0, 0};
    bool conditionChecked = false;
    // The coroutine reaches its captures through this closure, so the closure is kept in a
    // variable that outlives it.
    auto waiter = [&]() -> Routine {
        co_await Wait::Until([&] {
            conditionChecked = true;
            for (RoutineId victim : victims) m_Churner.StopRoutine(victim);
            return true;
        });
    };
    m_Churner.StartRoutine(waiter());
    // The waiter is already started here; it captured victims by reference, so its condition sees
    // the ids filled in now.
    for (RoutineId& victim : victims) victim = m_Churner.StartRoutine(m_Churner.Frames());
    m_Churner.StartRoutine(m_Churner.Frames());
    m_Engine.StepFixed();
    m_Engine.StepFixed();
    EXPECT_TRUE(conditionChecked);
    // The surviving routine resumes once in each of the two frames; a victim resuming would push
    // the count above 2.
    EXPECT_EQ(m_Churner.resumed, 2) << "the stopped routines never resume";
    EXPECT_EQ(m_Engine.Routines().Count(), 1u);
}

TEST_F(RoutineSafetyTest, WaitConditionsCannotOwnWhatTheyCapture) {
    const auto owned = std::make_shared<int>(7);
    const auto owning = [owned] { return *owned == 8; };
    static_assert(!WaitCondition<decltype(owning)>, "an owning capture would be released twice");

    // The pointer is a parameter, so it is copied into the coroutine's frame, and the condition
    // captures just that raw pointer.
    auto waiter = [](int* value) -> Routine { co_await Wait::Until([value] { return *value == 8; }); };
    m_Churner.StartRoutine(waiter(owned.get()));
    m_Engine.StepFixed();
    EXPECT_EQ(m_Engine.Routines().Count(), 1u);
    *owned = 8;
    m_Engine.StepFixed();
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
    // The two are owned itself and the copy captured by owning; a higher count would mean a
    // finished routine still held one.
    EXPECT_EQ(owned.use_count(), 2) << "only this test's own copies hold it";
}

}  // namespace
