// A seeded randomized stress test of the life cycle: objects, components, routines, invokes,
// tweens, dispatcher registrations and scene loads are created and destroyed at random from
// inside every kind of callback, and the engine's promises are checked every frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/Dispatcher.h"

namespace armory {
namespace {

using engine::Ref;
using engine::SceneObject;

// What happened to one component; it outlives the component so that late calls show.
struct Record {
    bool anchor = false;  // the first component of its object, freed only with the object
    // Counted rather than flagged, so that a repeated call shows. A component that never woke
    // stays at 0, and the checks then do not ask for its OnDestroy.
    int awakes = 0;
    int starts = 0;
    int destroys = 0;
    bool enabled = false;  // between OnEnable and OnDisable
    // Frame of the first OnEnable, -1 until then and never overwritten. With enabledAt, the frame
    // of the latest one, it bounds the frames in which Start may run.
    std::int64_t firstEnabledAt = -1;
    std::int64_t enabledAt = -1;
    // Set by the destructor of Probe. The record itself belongs to Churn, so it can still be read
    // afterwards.
    bool freed = false;
};

class Churn;

// A component that checks each callback against its Record and then may let Churn do something
// random to the world. In the callbacks MaybeAct comes last, because the action can switch off or
// destroy the very component that is running.
class Probe : public engine::Component {
public:
    Probe(Churn& churn, Record& record) : m_Churn(churn), m_Record(record) {}
    ~Probe() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Record& GetRecord() const { return m_Record; }
    // Timed work of this component may run only while its object is on and not going.
    void CheckRunnable(const char* where) const;
    // A routine of five random waits that checks after each one that it was still allowed to
    // resume.
    engine::Routine Wander();

private:
    // The weaker check, for callbacks that may run while the object is going off or away.
    // CheckRunnable starts with it.
    void CheckAlive(const char* where) const;

    // Both references stay valid because the engine, and the components with it, lives inside
    // Churn::Run and is gone before the Churn.
    Churn& m_Churn;
    Record& m_Record;
};

// Drives one run from one seed. Run steps the engine; the callbacks of the probes, timers,
// observers and scene listeners come back through MaybeAct to Act, whose changes can set off
// further callbacks. Broken promises are gathered by Fail and returned by Run, so a run goes on
// after the first one.
class Churn {
public:
    // Below this number Run adds up to three objects per frame. From kMaxObjects on, Act and
    // BuildScene create no more.
    static constexpr int kMinObjects = 40;
    static constexpr int kMaxObjects = 160;
    // Ends the cascades: an action can set off callbacks that act again, and all of them draw on
    // this one allowance.
    static constexpr int kActionsPerFrame = 80;
    static constexpr int kMaxListeners = 4;

    explicit Churn(std::uint32_t seed) : m_Random(seed) {}

    std::vector<std::string> Run(int frames);

    // Every draw advances the one shared generator, so adding, removing or reordering a draw gives
    // each seed a different run. The number drawn is below 1, so a p of 1 is always true.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_Random) < p; }
    // Gives 0 to n - 1. The distribution needs n to be at least 1, so callers rule out empty lists
    // first.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_Random); }
    float Seconds() { return std::uniform_real_distribution<float>(0.0f, 0.3f)(m_Random); }
    // Keeps the first 20 messages, as one broken promise may repeat in every frame. Later ones are
    // dropped, but the run still counts as failed.
    void Fail(const std::string& what) {
        if (m_Violations.size() < 20)
            m_Violations.push_back("frame " + std::to_string(m_Frame) + ": " + what);
    }
    // With probability p, one random action from inside the callback named where.
    void MaybeAct(Probe* self, double p);
    // Probes, observers and m_Objects hold references or pointers into the deque, which stay valid
    // when it grows at the end. A vector would move its elements.
    Record& NewRecord() { return m_Records.emplace_back(); }
    // Registers probe's object under a random event, replacing an earlier registration.
    void Observe(Probe& probe);

private:
    void Act(Probe* self);
    SceneObject& CreateObject(engine::Scene* scene);
    SceneObject* AnyObject();
    Probe* AnyProbe();
    void BuildScene(engine::Scene& scene);
    void CheckBetweenFrames();
    void CheckTree(const SceneObject& object, std::set<const SceneObject*>& reachable);

    std::mt19937 m_Random;
    std::deque<Record> m_Records;
    // Two independent witnesses of one object's life: the engine's handle and the record of its
    // first probe. CheckBetweenFrames compares them.
    struct Tracked {
        Ref<SceneObject> handle;
        Record* anchor;
    };
    std::vector<Tracked> m_Objects;
    std::vector<std::string> m_Violations;
    // Outlives the engine, since callbacks of the shutdown may still notify or register.
    Dispatcher m_Dispatcher;
    // Set while the engine in Run exists, its destructor included; null makes MaybeAct do nothing.
    engine::Engine* m_Engine = nullptr;
    // Counts from 1 in Run and is compared with enabledAt, which comes from
    // engine::Time::FrameCount(), so the two must count alike.
    std::int64_t m_Frame = 0;
    int m_Budget = kActionsPerFrame;
    int m_Listeners = 0;
};

// Act picks from these lists with Pick(3) and Pick(2), so a change in their length must be made
// there too.
const char* const kScenes[] = {"Alpha", "Beta", "Gamma"};
const char* const kEvents[] = {"Hit", "Gold"};

Probe::~Probe() {
    m_Record.freed = true;
    // A component that never woke may be freed without OnDestroy; one that did wake needs exactly
    // one.
    if (m_Record.awakes == 1 && m_Record.destroys != 1) m_Churn.Fail("freed after Awake without OnDestroy");
}

void Probe::CheckAlive(const char* where) const {
    if (m_Record.freed) m_Churn.Fail(std::string(where) + " on a freed component");
    if (m_Record.destroys != 0) m_Churn.Fail(std::string(where) + " after OnDestroy");
}

void Probe::CheckRunnable(const char* where) const {
    CheckAlive(where);
    // Covers three cases: the object or a parent is off, the whole object is being destroyed, or
    // just this component is.
    if (!GetSceneObject().ActiveInHierarchy() || GetSceneObject().IsDestroying() || IsDestroying())
        m_Churn.Fail(std::string(where) + " on an inactive or destroyed owner");
}

void Probe::Awake() {
    CheckAlive("Awake");
    if (++m_Record.awakes != 1) m_Churn.Fail("Awake twice");
    m_Churn.MaybeAct(this, 0.15);
}

void Probe::OnEnable() {
    CheckAlive("OnEnable");
    if (m_Record.awakes != 1) m_Churn.Fail("OnEnable before Awake");
    // Stored before MaybeAct, so that an OnDisable set off by the action finds the flag already
    // true.
    m_Record.enabled = true;
    m_Record.enabledAt = engine::Time::FrameCount();
    if (m_Record.firstEnabledAt < 0) m_Record.firstEnabledAt = m_Record.enabledAt;
    if (m_Churn.Chance(0.3)) m_Churn.Observe(*this);
    m_Churn.MaybeAct(this, 0.15);
}

void Probe::Start() {
    CheckRunnable("Start");
    if (++m_Record.starts != 1) m_Churn.Fail("Start twice");
    // In the frame after the first OnEnable, or later if it was switched off before then.
    const std::int64_t frame = engine::Time::FrameCount();
    // If the first OnEnable came in frame 10, Start is due in frame 11. If the component went off
    // and on again in frame 14, the upper bound moves to 15 while the lower one stays at 10.
    if (!m_Record.enabled || frame <= m_Record.firstEnabledAt || frame > m_Record.enabledAt + 1)
        m_Churn.Fail("Start not in the first frame after OnEnable");
    m_Churn.MaybeAct(this, 0.3);
}

void Probe::Update() {
    CheckRunnable("Update");
    // IsActiveAndEnabled adds the component's own switch, which CheckRunnable does not look at.
    if (m_Record.starts != 1 || !IsActiveAndEnabled()) m_Churn.Fail("Update before Start or while off");
    m_Churn.MaybeAct(this, 0.05);
}

void Probe::LateUpdate() {
    CheckRunnable("LateUpdate");
    m_Churn.MaybeAct(this, 0.01);
}

void Probe::OnDisable() {
    CheckAlive("OnDisable");
    if (!m_Record.enabled) m_Churn.Fail("OnDisable without OnEnable");
    // Cleared before the action, so that an OnDestroy that follows from it does not report the
    // component as still enabled.
    m_Record.enabled = false;
    m_Churn.MaybeAct(this, 0.15);
}

void Probe::OnDestroy() {
    CheckAlive("OnDestroy");
    // Raised after CheckAlive, so a second OnDestroy is the one reported as coming after
    // OnDestroy.
    ++m_Record.destroys;
    if (m_Record.enabled) m_Churn.Fail("OnDestroy while still enabled");
    m_Churn.MaybeAct(this, 0.3);
}

engine::Routine Probe::Wander() {
    for (int step = 0; step < 5; ++step) {
        switch (m_Churn.Pick(5)) {
            case 0:
                co_await engine::Wait::Seconds(m_Churn.Seconds());
                break;
            case 1:
                co_await engine::Wait::UnscaledSeconds(m_Churn.Seconds());
                break;
            case 2:
                co_await engine::Wait::Frame();
                break;
            case 3:
                co_await engine::Wait::EndOfFrame();
                break;
            default:
                // A condition with side effects: it may start and stop routines itself.
                co_await engine::Wait::Until([this] {
                    // Runs at each poll of the condition, so a poll for an owner that is off or
                    // going is reported as well. About three polls in ten end the wait.
                    CheckRunnable("a wait condition");
                    m_Churn.MaybeAct(this, 0.2);
                    return m_Churn.Chance(0.3);
                });
        }
        CheckRunnable("a routine");
        // The action may stop this routine or destroy its component, yet the loop still reads
        // m_Churn on its way to the next wait. The component must therefore stay allocated at
        // least until the routine is suspended.
        m_Churn.MaybeAct(this, 0.3);
    }
}

// Builds a world, steps it for the given number of frames with checks after each, and returns the
// violations. The inner block destroys the engine before the last checks, which can then demand
// that each component is freed.
std::vector<std::string> Churn::Run(int frames) {
    {
        engine::Engine engine;
        m_Engine = &engine;
        // The builders must be known before the first step, as any callback may load one of these
        // scenes.
        for (const char* name : kScenes)
            engine.Scenes().RegisterBuilder(name, [this](engine::Scene& scene) { BuildScene(scene); });
        engine.Scenes().AddSceneLoadedListener([this](const std::string&) { MaybeAct(nullptr, 0.5); });
        for (int i = 0; i < 20; ++i) CreateObject(nullptr);
        for (m_Frame = 1; m_Frame <= frames; ++m_Frame) {
            m_Budget = kActionsPerFrame;
            // Keeps a crowd to churn: scene switches and destroys would otherwise empty the world.
            for (int i = 0; i < 3 && static_cast<int>(m_Objects.size()) < kMinObjects; ++i) {
                SceneObject& object = CreateObject(nullptr);
                // CreateObject has already put the new object into m_Objects, so AnyObject can
                // return that same object.
                if (SceneObject* parent = AnyObject(); parent && parent != &object && Chance(0.5))
                    object.GetNode().SetParent(&parent->GetNode());
            }
            engine.StepFixed();
            m_Budget = kActionsPerFrame;
            CheckBetweenFrames();
        }
        m_Budget = kActionsPerFrame;  // the callbacks of the shutdown may act too
    }
    // From here on nothing may act, as there is no engine left to act on.
    m_Engine = nullptr;
    // Goes through the records and not m_Objects, so second probes and objects freed long ago are
    // covered too.
    for (const Record& record : m_Records) {
        if (!record.freed) Fail("a component outlived its engine");
        if (record.awakes == 1 && record.destroys != 1) Fail("awoken without exactly one OnDestroy");
    }
    return m_Violations;
}

void Churn::MaybeAct(Probe* self, double p) {
    // The chance is drawn last, so calls without an engine or budget leave the random sequence
    // untouched.
    if (!m_Engine || m_Budget <= 0 || !Chance(p)) return;
    // Paid before the action, so that callbacks nested inside it see the smaller budget.
    --m_Budget;
    Act(self);
}

void Churn::Act(Probe* self) {
    engine::SceneManager& scenes = m_Engine->Scenes();
    // Creating an object and starting a routine have two numbers each and so come up twice as
    // often as the other actions. The default case is 17.
    switch (Pick(18)) {
        case 0:
        case 1: {
            if (static_cast<int>(m_Objects.size()) >= kMaxObjects) break;
            SceneObject& object = CreateObject(nullptr);
            if (SceneObject* parent = AnyObject(); parent && Chance(0.5))
                object.GetNode().SetParent(&parent->GetNode());
            break;
        }
        case 2:
            // About a third of the destroys are delayed, so the object may be changed, or
            // destroyed again, before its time is up.
            if (SceneObject* object = AnyObject())
                SceneObject::Destroy(object, Chance(0.3) ? Seconds() : 0.0f);
            break;
        case 3:
            // An anchor is never destroyed alone, because its freed flag stands for the life of
            // the whole object.
            if (Probe* probe = AnyProbe(); probe && !probe->GetRecord().anchor) SceneObject::Destroy(probe);
            break;
        case 4:
            if (SceneObject* object = AnyObject()) object->SetActive(!object->ActiveSelf());
            break;
        case 5:
            if (Probe* probe = AnyProbe()) probe->SetEnabled(!probe->Enabled());
            break;
        case 6:
            if (SceneObject* object = AnyObject()) {
                // The second pick can be the same object or one of its descendants, so SetParent
                // is also asked for parents that would close a loop.
                SceneObject* parent = AnyObject();
                object->GetNode().SetParent(parent && Chance(0.7) ? &parent->GetNode() : nullptr,
                                            Chance(0.5));
            }
            break;
        case 7:
            if (SceneObject* object = AnyObject()) object->GetNode().SetSiblingIndex(Pick(3));
            break;
        case 8:
        case 9:
            // Prefers the probe whose callback is running, so that routines are started from
            // within it. A scene listener passes no probe, and then any one will do.
            if (Probe* probe = self ? self : AnyProbe()) probe->StartRoutine(probe->Wander());
            break;
        case 10:
            if (Probe* probe = AnyProbe()) Chance(0.5) ? probe->StopAllRoutines() : probe->CancelInvoke();
            break;
        case 11:
            // The callback holds a bare pointer, so it relies on the engine dropping the invoke
            // when the component goes. CheckRunnable reports a call that comes too late.
            if (Probe* probe = self ? self : AnyProbe())
                probe->Invoke(
                    [this, probe] {
                        probe->CheckRunnable("an invoke");
                        MaybeAct(probe, 0.5);
                    },
                    Seconds());
            break;
        case 12:
            if (Probe* probe = self ? self : AnyProbe())
                engine::Tweens::Float(*probe, 0.0f, 1.0f, Seconds(), [](float) {}).OnComplete([this, probe] {
                    probe->CheckRunnable("a tween completion");
                    MaybeAct(probe, 0.5);
                });
            break;
        case 13:
            if (Probe* probe = AnyProbe()) engine::Tweens::Kill(*probe);
            break;
        case 14:
            if (Probe* probe = AnyProbe()) {
                if (Chance(0.5))
                    Observe(*probe);
                else
                    m_Dispatcher.RemoveObserver(probe->GetSceneObject(), kEvents[Pick(2)]);
            }
            break;
        case 15:
            // Can run inside an observer that is itself being notified, so notifications nest.
            m_Dispatcher.Notify(kEvents[Pick(2)]);
            break;
        case 16: {
            const char* name = kScenes[Pick(3)];
            const engine::LoadMode mode = Chance(0.5) ? engine::LoadMode::Single : engine::LoadMode::Additive;
            if (Chance(0.5))
                scenes.LoadScene(name, mode);
            else
                scenes.LoadSceneAsync(name, mode);
            // A listener can be added from inside a scene-loaded callback. None is removed, so the
            // count caps them at four besides the one from Run.
            if (m_Listeners < kMaxListeners && Chance(0.1)) {
                ++m_Listeners;
                scenes.AddSceneLoadedListener([this](const std::string&) { MaybeAct(nullptr, 0.3); });
            }
            break;
        }
        default:
            // The name is picked without asking whether that scene is loaded.
            scenes.UnloadScene(kScenes[Pick(3)]);
            break;
    }
}

void Churn::Observe(Probe& probe) {
    SceneObject& object = probe.GetSceneObject();
    // GetComponent returns the first Probe, which CreateObject makes the anchor. The lambda
    // captures records because they outlive the components.
    const Record* anchor = &object.GetComponent<Probe>()->GetRecord();
    const Record* record = &probe.GetRecord();
    const char* event = kEvents[Pick(2)];
    // Removing first keeps an object at one registration per event, however often it is observed.
    m_Dispatcher.RemoveObserver(object, event);
    m_Dispatcher.AddObserver(object, event, [this, anchor, record, &probe](EventRecord*) {
        // Must come before any use of probe, which is a dangling reference once the component is
        // freed.
        if (anchor->freed) return Fail("the dispatcher called a freed observer");
        if (anchor->destroys != 0) Fail("the dispatcher called an observer after its OnDestroy");
        // The probe may have gone on its own; its object is the observer.
        if (!record->freed) MaybeAct(&probe, 0.3);
    });
}

SceneObject& Churn::CreateObject(engine::Scene* scene) {
    SceneObject& object = scene ? scene->CreateRoot("Churned") : SceneObject::Create("Churned");
    // Comes before the components are added, so that some of them begin on an object that is
    // switched off.
    if (Chance(0.2)) object.SetActive(false);
    Record& anchor = NewRecord();
    anchor.anchor = true;
    // Tracked before the probes are added, since their callbacks may already act and pick this
    // object. It then counts towards kMaxObjects as well.
    m_Objects.push_back({Ref<SceneObject>(&object), &anchor});
    // The anchor has to be the first Probe, as Observe finds it with GetComponent.
    object.AddComponent<Probe>(*this, anchor);
    if (Chance(0.5)) object.AddComponent<Probe>(*this, NewRecord());
    return object;
}

// Returns null for an empty list, and also when the handle picked has lost its object since the
// last clean-up, so callers test the result.
SceneObject* Churn::AnyObject() {
    if (m_Objects.empty()) return nullptr;
    return m_Objects[static_cast<std::size_t>(Pick(static_cast<int>(m_Objects.size())))].handle.Get();
}

Probe* Churn::AnyProbe() {
    SceneObject* object = AnyObject();
    if (!object) return nullptr;
    const std::vector<Probe*> probes = object->GetComponents<Probe>();
    return probes.empty() ? nullptr : probes[static_cast<std::size_t>(Pick(static_cast<int>(probes.size())))];
}

void Churn::BuildScene(engine::Scene& scene) {
    // Gives 2 to 5 objects, fewer when the limit is reached.
    const int count = 2 + Pick(4);
    for (int i = 0; i < count && static_cast<int>(m_Objects.size()) < kMaxObjects; ++i) CreateObject(&scene);
}

void Churn::CheckBetweenFrames() {
    engine::SceneManager& scenes = m_Engine->Scenes();
    if (!scenes.ActiveScene() || !scenes.ActiveScene()->Loaded()) Fail("the active scene is not loaded");
    std::set<const SceneObject*> reachable;
    for (engine::Scene* scene : scenes.LoadedScenes())
        for (const auto& root : scene->Roots()) CheckTree(*root, reachable);
    for (const Tracked& tracked : m_Objects) {
        const bool gone = tracked.anchor->freed;
        // Equal values are the error: freed with the handle still set, or alive with the handle
        // empty.
        if (gone == static_cast<bool>(tracked.handle)) Fail("a handle disagrees with its object's life");
        if (!gone && !reachable.contains(tracked.handle.Get())) Fail("a live object is not in any scene");
    }
    // Done after the comparison above, which needs the entries of objects freed in this frame.
    // Their records stay for the checks at the end of Run.
    std::erase_if(m_Objects, [](const Tracked& t) { return t.anchor->freed; });
    // A probe enabled in frame 7 and left on must have started by the end of frame 8. Switching it
    // off and on again in frame 8 gives it one more frame.
    for (const Record& record : m_Records)
        if (!record.freed && record.enabled && record.starts == 0 && record.enabledAt < m_Frame)
            Fail("enabled in an earlier frame but never started");
}

void Churn::CheckTree(const SceneObject& object, std::set<const SceneObject*>& reachable) {
    reachable.insert(&object);
    if (object.IsDestroying()) Fail("a zombie: destroyed but still in the tree after the frame");
    // A root counts as having an active parent, so its own switch alone decides.
    const bool parentActive = object.Parent() ? object.Parent()->ActiveInHierarchy() : true;
    if (object.ActiveInHierarchy() != (object.ActiveSelf() && parentActive)) Fail("active flag out of step");
    if (object.ActiveInHierarchy())
        for (const Probe* probe : object.GetComponents<Probe>())
            if (probe->GetRecord().awakes != 1) Fail("a component of an active object never woke");
    for (const auto& child : object.Children()) {
        // Checks the link from both ends, since a change of parent has to update both.
        if (child->Parent() != &object) Fail("a child names another parent");
        CheckTree(*child, reachable);
    }
}

std::string Describe(const std::vector<std::string>& violations) {
    std::string text;
    for (const std::string& v : violations) text += v + "\n";
    return text;
}

// Fixed seeds draw the same random sequences in each run, so a failure can be looked at again.
TEST(ChurnStressTest, LifeCyclePromisesHoldUnderRandomChurn) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        const std::vector<std::string> violations = Churn(seed).Run(400);
        EXPECT_TRUE(violations.empty()) << "seed " << seed << "\n" << Describe(violations);
    }
}

// scripts/stress.sh runs many seeds through this one.
TEST(ChurnStressTest, SeedFromTheEnvironment) {
    const char* seed = std::getenv("ARMORY_STRESS_SEED");
    const char* frames = std::getenv("ARMORY_STRESS_FRAMES");
    // Both variables are needed, and the skip returns before either null pointer is used. Text
    // that is not a number makes the conversion below throw, which fails the test.
    if (!seed || !frames) GTEST_SKIP() << "set ARMORY_STRESS_SEED and ARMORY_STRESS_FRAMES";
    const std::vector<std::string> violations =
        Churn(static_cast<std::uint32_t>(std::stoul(seed))).Run(std::stoi(frames));
    EXPECT_TRUE(violations.empty()) << "seed " << seed << "\n" << Describe(violations);
}

}  // namespace
}  // namespace armory
