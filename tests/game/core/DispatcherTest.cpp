/*
 * Drives a Dispatcher through registration, removal and broadcast, and checks the order in which
 * callbacks write to one shared call log. Tests register through Listen and send through
 * Broadcast, which empties the log, notifies and returns what was written, so a single comparison
 * shows who was called, how often and in what order. Several tests change the registrations from
 * inside a running callback. Others destroy observers, which takes effect only when the engine
 * steps, so they call StepFixed before they expect an observer to be gone.
 */
#include "game/core/Dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventArgs.h"

namespace armory {
namespace {

using Calls = std::vector<std::string>;

// Observers are plain scene objects whose callbacks write their object's name into one call log.
class DispatcherTest : public ::testing::Test {
protected:
    static engine::SceneObject& Object(std::string name) { return engine::SceneObject::Create(std::move(name)); }

    // Registers go under event; its callback logs go's name, then runs then.
    void Listen(engine::SceneObject& go, std::string_view event, std::function<void()> then = {}) {
        // The name is captured at registration, so logging does not go back to the object. The
        // follow-up is captured by value too, but a lambda written with [&] still refers to the
        // test's locals, which must outlive every Notify.
        m_Dispatcher.AddObserver(go, event, [this, name = go.Name(), then](EventRecord*) {
            m_Calls.push_back(name);
            if (then) then();
        });
    }

    // Returns the log once Notify is back. A callback that notifies again must call
    // m_Dispatcher.Notify directly, because a nested Broadcast would wipe what the outer round had
    // already logged.
    Calls Broadcast(std::string_view event, EventRecord* param = nullptr) {
        m_Calls.clear();
        m_Dispatcher.Notify(event, param);
        return m_Calls;
    }

    // Declared before the dispatcher, so it is built first and destroyed after it.
    engine::Engine m_Engine;
    Dispatcher m_Dispatcher;
    Calls m_Calls;
};

TEST_F(DispatcherTest, BroadcastsThatReachNoCallbackDoNothing) {
    engine::SceneObject& a = Object("A");
    m_Dispatcher.RemoveObserver(a, "Never");
    EXPECT_EQ(Broadcast("Never"), Calls{});

    Listen(a, "Removed");
    m_Dispatcher.RemoveObserver(a, "Removed");
    // The second removal finds nothing left to remove and must be harmless.
    m_Dispatcher.RemoveObserver(a, "Removed");
    EXPECT_EQ(Broadcast("Removed"), Calls{});

    Listen(a, "UpdateGold");
    EXPECT_EQ(Broadcast("updategold"), Calls{}) << "names are case-sensitive";

    // Registered directly, because Listen would wrap the empty function in a lambda that is itself
    // callable.
    m_Dispatcher.AddObserver(Object("B"), "Empty", Dispatcher::Callback{});
    EXPECT_NO_THROW(m_Dispatcher.Notify("Empty")) << "an empty callback is skipped";
}

TEST_F(DispatcherTest, CallsObserversInRegistrationOrderWithTheSameRecord) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    engine::SceneObject& c = Object("C");
    std::vector<EventRecord*> received;
    // Registration runs C, A, B while creation ran A, B, C, so neither creation order nor name
    // order can pass for registration order.
    for (engine::SceneObject* go : {&c, &a, &b})
        m_Dispatcher.AddObserver(*go, "UpdateGold", [this, go, &received](EventRecord* record) {
            m_Calls.push_back(go->Name());
            received.push_back(record);
        });

    GoldArgs gold;
    gold.GoldNum = 250;
    EXPECT_EQ(Broadcast("UpdateGold", &gold), (Calls{"C", "A", "B"}));
    // Three times the same address: the record itself is handed on, not a copy for each observer.
    EXPECT_EQ(received, (std::vector<EventRecord*>(3, &gold)));
    const auto* seen = dynamic_cast<GoldArgs*>(received.front());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GoldNum, Decimal(250));

    received.clear();
    EXPECT_EQ(Broadcast("UpdateGold"), (Calls{"C", "A", "B"}));
    // Without a parameter the callbacks still run and receive null, so an observer must be ready
    // for a null record.
    EXPECT_EQ(received, (std::vector<EventRecord*>(3, nullptr)));
}

TEST_F(DispatcherTest, RemovalDuringABroadcastTakesEffectFromTheNextOne) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    engine::SceneObject& c = Object("C");
    // A removes itself and C while the round is still running. C is called all the same, since
    // this round keeps the observers it began with, and A's own callback has to survive its
    // removal until it returns.
    Listen(a, "Tick", [&] {
        m_Dispatcher.RemoveObserver(a, "Tick");
        m_Dispatcher.RemoveObserver(c, "Tick");
    });
    Listen(b, "Tick");
    Listen(c, "Tick");

    EXPECT_EQ(Broadcast("Tick"), (Calls{"A", "B", "C"}));
    EXPECT_EQ(Broadcast("Tick"), (Calls{"B"}));
}

TEST_F(DispatcherTest, ObserverAddedDuringABroadcastIsFirstCalledByTheNextOne) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    bool added = false;
    Listen(a, "Tick", [&] {
        // std::exchange returns the previous value, so B is registered on A's first call only; in
        // the second round the flag is already true.
        if (!std::exchange(added, true)) Listen(b, "Tick");
    });

    EXPECT_EQ(Broadcast("Tick"), (Calls{"A"}));
    EXPECT_EQ(Broadcast("Tick"), (Calls{"A", "B"}));
}

TEST_F(DispatcherTest, NestedBroadcastFinishesBeforeTheOuterOneContinues) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    engine::SceneObject& c = Object("C");
    int depth = 0;
    Listen(a, "Outer", [&] {
        // The first call sees depth 0, sends Inner (B) and then Outer again. In that inner round A
        // logs itself and returns at depth 1, C follows, and only then does the first round reach
        // C: A, B, A, C, C. Without the guard A would notify itself without end.
        if (depth++ > 0) return;
        m_Dispatcher.Notify("Inner");
        m_Dispatcher.Notify("Outer");
    });
    Listen(c, "Outer");
    Listen(b, "Inner");

    EXPECT_EQ(Broadcast("Outer"), (Calls{"A", "B", "A", "C", "C"}));
}

TEST_F(DispatcherTest, SecondRegistrationOfAnObserverUnderOneNameIsRefused) {
    engine::SceneObject& a = Object("A");
    engine::Log::ClearMemory();
    Listen(a, "Tick");
    // Logs a different text from the first callback, so the broadcast below also tells whether the
    // first one was kept or replaced.
    m_Dispatcher.AddObserver(a, "Tick", [this](EventRecord*) { m_Calls.push_back("second"); });
    EXPECT_TRUE(engine::Log::Contains("A already observes \"Tick\""));
    EXPECT_EQ(Broadcast("Tick"), (Calls{"A"}));

    Listen(a, "Other");
    EXPECT_EQ(Broadcast("Other"), (Calls{"A"})) << "the same object may observe other names";
}

TEST_F(DispatcherTest, CallbackOfADestroyedObserverIsSkipped) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    Listen(a, "Tick");
    Listen(b, "Tick");

    // Destroy only marks the object; its callback still runs until the engine steps.
    engine::SceneObject::Destroy(&a);
    EXPECT_EQ(Broadcast("Tick"), (Calls{"A", "B"})) << "destruction waits for the end of the frame";
    m_Engine.StepFixed();
    EXPECT_EQ(Broadcast("Tick"), (Calls{"B"}));

    engine::SceneObject& d = Object("D");
    Listen(d, "Tick");
    EXPECT_EQ(Broadcast("Tick"), (Calls{"B", "D"}));
}

TEST_F(DispatcherTest, ShortLivedObserversComeAndGoWhileTheOthersKeepTheirOrder) {
    engine::SceneObject& first = Object("First");
    Listen(first, "Tick");
    for (int round = 0; round < 100; ++round) {
        // Freed objects' addresses come back for new ones: each new observer must be accepted.
        engine::SceneObject& passing = Object("Passing");
        Listen(passing, "Tick");
        ASSERT_EQ(Broadcast("Tick"), (Calls{"First", "Passing"})) << "round " << round;
        // Even rounds remove the observer before its object is destroyed, odd rounds leave the
        // registration behind, so each way of leaving is run 50 times.
        if (round % 2 == 0) m_Dispatcher.RemoveObserver(passing, "Tick");
        engine::SceneObject::Destroy(&passing);
        m_Engine.StepFixed();
    }
    Listen(Object("Last"), "Tick");
    Listen(first, "Tick");  // refused: still registered after all the compactions
    EXPECT_EQ(Broadcast("Tick"), (Calls{"First", "Last"}));
    // One removal is enough, because the refused registration above added no second entry.
    m_Dispatcher.RemoveObserver(first, "Tick");
    EXPECT_EQ(Broadcast("Tick"), (Calls{"Last"}));
}

TEST_F(DispatcherTest, ObserverBeingDestroyedIsNotCalled) {
    engine::SceneObject& sender = Object("Sender");
    engine::SceneObject& doomed = Object("Doomed");
    Listen(doomed, "Tick");
    // Sends Tick from its own OnDestroy, that is, from the middle of the engine's destruction
    // pass.
    struct NotifiesWhenDestroyed : engine::Component {
        Dispatcher* dispatcher = nullptr;
        void OnDestroy() override { dispatcher->Notify("Tick"); }
    };
    sender.AddComponent<NotifiesWhenDestroyed>().dispatcher = &m_Dispatcher;
    // The order matters: doomed is destroyed before sender, so its registration is already stale
    // when sender's OnDestroy sends Tick.
    engine::SceneObject::Destroy(&doomed);
    engine::SceneObject::Destroy(&sender);
    m_Calls.clear();
    m_Engine.StepFixed();
    EXPECT_EQ(m_Calls, Calls{}) << "the observer was destroyed first, in the same frame";
}

TEST_F(DispatcherTest, FailingCallbackEndsTheBroadcastAndReachesTheSender) {
    // A is registered first and throws, so B is not reached and the log stays empty; the exception
    // passes through Notify to its caller.
    m_Dispatcher.AddObserver(Object("A"), "Tick", [](EventRecord*) { throw std::runtime_error("observer failed"); });
    Listen(Object("B"), "Tick");

    m_Calls.clear();
    EXPECT_THROW(m_Dispatcher.Notify("Tick"), std::runtime_error);
    EXPECT_EQ(m_Calls, Calls{});
}

}  // namespace
}  // namespace armory
