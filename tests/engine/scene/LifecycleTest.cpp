/*
 * Checks the order in which the engine calls a component's life-cycle methods, when destruction
 * takes effect, and how the object tree answers lookups and transforms. Recorder writes each call
 * into a log owned by the fixture, and a test takes the log after each action to compare it with
 * the exact sequence expected. Awake and OnEnable come at once when a component is added to an
 * active object, while Start waits for the next frame. The SceneTree tests need no log and make an
 * engine of their own, which must exist before they create objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Records every life-cycle call as "name:Call".
class Recorder : public Component {
public:
    // The log is kept by reference, so it must outlive the component, including the OnDestroy call
    // at its end.
    Recorder(std::vector<std::string>& log, std::string tag) : m_Log(log), m_Tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // The tag tells several recorders in one log apart: tag "a" and call "Awake" give "a:Awake".
    void Note(const char* call) { m_Log.push_back(m_Tag + ":" + call); }
    std::vector<std::string>& m_Log;
    std::string m_Tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> m_Log;  // outlives the engine: OnDestroy runs when the engine shuts down
    Engine m_Engine;

    // Leaves the log empty, so the next check sees just the calls made since this one. Tests also
    // call it without using the result, to drop calls they don't care about.
    std::vector<std::string> TakeLog() { return std::exchange(m_Log, {}); }
};

TEST_F(LifecycleTest, StartRunsInTheNextFrameBeforeUpdate) {
    SceneObject& object = SceneObject::Create("A");
    object.AddComponent<Recorder>(m_Log, "a");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    m_Engine.StepFixed();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    m_Engine.StepFixed();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    // Spawns a recorder in the middle of the update pass, to show that the pass doesn't pick up
    // components added while it runs.
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void Update() override {
            // Without the guard each further frame would spawn another recorder and spoil the
            // second check.
            if (done) return;
            done = true;
            SceneObject::Create("Late").AddComponent<Recorder>(*log, "late");
        }
    };
    // The log pointer is set after AddComponent returns, which is early enough because Update
    // first runs in the step below.
    SceneObject::Create("S").AddComponent<Spawner>().log = &m_Log;
    m_Engine.StepFixed();  // Spawner starts and spawns in its first Update: Awake + OnEnable only
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    m_Engine.StepFixed();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C", &parent.GetNode());
    // The child's component is added before the parent's, so the expected order follows the adding
    // of components and not the hierarchy.
    child.AddComponent<Recorder>(m_Log, "first");
    parent.AddComponent<Recorder>(m_Log, "second");
    m_Engine.StepFixed();
    TakeLog();
    m_Engine.StepFixed();
    // The passes don't interleave: both Update calls come before the first LateUpdate.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first:Update", "second:Update", "first:LateUpdate",
                                                   "second:LateUpdate"}));
}

TEST_F(LifecycleTest, EachFramePassCallsWhatTheTypeOverridesAndKeepsOrder) {
    // Only one of the two per-frame calls each, and one through a base class of its own.
    struct LateOnly : Component {
        explicit LateOnly(std::vector<std::string>& log) : log(log) {}
        void LateUpdate() override { log.push_back("late:LateUpdate"); }
        std::vector<std::string>& log;
    };
    struct UpdateBase : Component {
        explicit UpdateBase(std::vector<std::string>& log) : log(log) {}
        void Update() override { log.push_back("derived:Update"); }
        std::vector<std::string>& log;
    };
    // Overrides nothing itself; the Update it inherits must still be found and called.
    struct Derived : UpdateBase {
        using UpdateBase::UpdateBase;
    };
    SceneObject& object = SceneObject::Create("A");
    object.AddComponent<LateOnly>(m_Log);
    object.AddComponent<Derived>(m_Log);
    object.AddComponent<Recorder>(m_Log, "both");
    m_Engine.StepFixed();
    // Drops the first frame's calls, which include Start for the recorder, so that the loop
    // compares steady frames.
    TakeLog();
    // Repeated so that an order which changes from one frame to the next would show.
    for (int frame = 0; frame < 3; ++frame) {
        m_Engine.StepFixed();
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{"derived:Update", "both:Update", "late:LateUpdate",
                                                       "both:LateUpdate"}))
            << "frame " << frame;
    }
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    SceneObject& parent = SceneObject::Create("P");
    parent.SetActive(false);
    // The child's own switch stays on; it is inactive through its parent alone, which is why
    // ActiveSelf and ActiveInHierarchy differ below.
    SceneObject& child = SceneObject::Create("C", &parent.GetNode());
    child.AddComponent<Recorder>(m_Log, "c");
    m_Engine.StepFixed();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    // Activation itself makes the delayed calls, before any frame is stepped.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"c:OnDisable"}));
    m_Engine.StepFixed();
    EXPECT_TRUE(TakeLog().empty()) << "no Start while inactive";
    parent.SetActive(true);
    m_Engine.StepFixed();
    // Awake is not repeated on the second activation, and Start, still owed from the first, now
    // runs before Update.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsObjectActive) {
    SceneObject& object = SceneObject::Create("A");
    Recorder& recorder = object.AddComponent<Recorder>(m_Log, "a");
    m_Engine.StepFixed();
    TakeLog();
    recorder.SetEnabled(false);
    m_Engine.StepFixed();
    // OnDisable comes from SetEnabled at once; the frame after it adds neither Update nor
    // LateUpdate.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:OnDisable"}));
    recorder.SetEnabled(true);
    // No Start follows in the log, since just OnEnable belongs to the call itself.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    SceneObject& object = SceneObject::Create("A");
    SceneObject& child = SceneObject::Create("B", &object.GetNode());
    Recorder& recorder = child.AddComponent<Recorder>(m_Log, "b");
    // These handles turn empty when their target is destroyed, so they can be asked afterwards,
    // unlike the plain references above.
    Ref<SceneObject> handle(&object);
    Ref<Recorder> componentHandle(&recorder);
    m_Engine.StepFixed();
    TakeLog();

    SceneObject::Destroy(&object);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    m_Engine.StepFixed();
    // The recorder sits on the child of the destroyed object: it still gets its full last frame,
    // then OnDisable before OnDestroy.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b:Update", "b:LateUpdate", "b:OnDisable", "b:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(componentHandle.Get(), nullptr);
    EXPECT_EQ(m_Engine.LiveComponentCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
    SceneObject& object = SceneObject::Create("A");
    Ref<SceneObject> handle(&object);
    SceneObject::Destroy(&object, 0.5f);
    // 0.5 s is 30 steps of a sixtieth of a second, so the object must survive 29 and be gone after
    // one more.
    for (int i = 0; i < 29; ++i) m_Engine.StepFixed();
    EXPECT_TRUE(handle);
    m_Engine.StepFixed();
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    SceneObject& object = SceneObject::Create("A");
    Recorder& doomed = object.AddComponent<Recorder>(m_Log, "doomed");
    object.AddComponent<Recorder>(m_Log, "kept");
    Ref<Recorder> doomedHandle(&doomed);
    SceneObject::Destroy(&doomed);
    m_Engine.StepFixed();
    EXPECT_FALSE(doomedHandle);
    // The object and its second recorder remain; the destroyed one is no longer listed.
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, ApplicationNotificationsReachActiveComponents) {
    SceneObject& active = SceneObject::Create("A");
    active.AddComponent<Recorder>(m_Log, "a");
    SceneObject& inactive = SceneObject::Create("B");
    inactive.AddComponent<Recorder>(m_Log, "b");
    inactive.SetActive(false);
    m_Engine.StepFixed();
    // Drops, among others, the OnDisable that switching off the second object caused.
    TakeLog();
    m_Engine.NotifyFocus(false);
    m_Engine.NotifyQuit();
    // Both are delivered inside the Notify calls, with no frame stepped, and nothing arrives from
    // the inactive "b".
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:Unfocus", "a:Quit"}));
}

TEST(SceneTree, LookupsByNamePathAndType) {
    Engine engine;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& panel = SceneObject::Create("Panel", &root.GetNode());
    SceneObject& button = SceneObject::Create("btnClose", &panel.GetNode());
    struct Marker : Component {};
    Marker& marker = button.AddComponent<Marker>();

    EXPECT_EQ(SceneObject::FindByPath("Root/Panel/btnClose"), &button);
    EXPECT_EQ(SceneObject::FindByName("btnClose"), &button);
    // Unlike FindByPath, this path starts below the object it is asked on, so it leaves out
    // "Root".
    EXPECT_EQ(root.FindChild("Panel/btnClose"), &button);
    EXPECT_EQ(root.FindChild("Panel/missing"), nullptr);
    EXPECT_EQ(root.GetNode().Find("Panel")->ChildCount(), 1);
    EXPECT_EQ(button.Path(), "Root/Panel/btnClose");
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
    EXPECT_EQ(button.GetComponentInParent<Marker>(), &marker);
    // GetComponent looks at the object itself and doesn't search its children.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    panel.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    // Passing true includes inactive objects; the marker is inactive here through its parent
    // panel.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker);
    EXPECT_EQ(SceneObject::FindByName("btnClose"), nullptr) << "name lookups see active objects only";
}

TEST(SceneTree, SiblingOrderAndReparenting) {
    Engine engine;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root.GetNode());
    SceneObject& b = SceneObject::Create("B", &root.GetNode());
    // Moves A from index 0 to the end, so B slides forward to 0 and A takes 1.
    a.GetNode().SetAsLastSibling();
    EXPECT_EQ(root.GetNode().Child(0), &b.GetNode());
    EXPECT_EQ(a.GetNode().SiblingIndex(), 1);

    root.GetNode().SetLocalPosition({10, 0, 0});
    b.GetNode().SetLocalPosition({1, 2, 3});
    SceneObject& other = SceneObject::Create("Other");
    b.GetNode().SetParent(&other.GetNode());
    EXPECT_EQ(b.Parent(), &other);
    // The root stands at x 10 and B at local x 1, so B's world x of 11 must hold under the new
    // parent.
    EXPECT_NEAR(b.GetNode().Position().x, 11.0f, 1e-5f) << "world position kept";
    EXPECT_EQ(root.Children().size(), 1u);
}

TEST(SceneTree, WorldTransformAndEulerAngles) {
    Engine engine;
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C", &parent.GetNode());
    parent.GetNode().SetLocalEulerAngles({0, 90, 0});
    parent.GetNode().SetLocalScale({2, 2, 2});
    child.GetNode().SetLocalPosition({0, 0, 1});
    const Vector3 world = child.GetNode().Position();
    // The scale takes (0, 0, 1) to (0, 0, 2), and the quarter turn about y carries that onto +x,
    // giving (2, 0, 0).
    EXPECT_NEAR(world.x, 2.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);

    // Many angle triples describe one rotation, so the read-back has to settle on one form: 270
    // and 350 must return as such and not as -90 and -10.
    for (const Vector3 euler : {Vector3(10, 20, 30), Vector3(0, 270, 0), Vector3(45, 0, 350)}) {
        child.GetNode().SetLocalEulerAngles(euler);
        const Vector3 back = child.GetNode().LocalEulerAngles();
        EXPECT_NEAR(back.x, euler.x, 1e-3f);
        EXPECT_NEAR(back.y, euler.y, 1e-3f);
        EXPECT_NEAR(back.z, euler.z, 1e-3f);
    }
}

}  // namespace
