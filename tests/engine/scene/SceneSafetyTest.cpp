/*
 * Checks that the scene tree stays consistent when life-cycle callbacks change it while it is
 * being walked. Hooked lets a test run its own code from inside Awake, Update, OnDisable or
 * OnDestroy, and counts the Awake and OnDisable calls. The hooks create, reparent, switch or
 * unload objects at that moment, and afterwards the tests check that each component got its calls
 * exactly once and that handles to dead objects are empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Runs a hook at a life-cycle call; counts Awake and OnDisable, so a skipped or doubled one shows.
class Hooked : public Component {
public:
    // An unset hook is skipped by the checks below, since calling an empty std::function throws.
    std::function<void(Hooked&)> onAwake, onUpdate, onDisable, onDestroy;
    int awakes = 0, disables = 0;

    void Awake() override {
        // Counted before the hook runs, so the count already includes this call if the hook reads
        // it or causes further ones.
        ++awakes;
        if (onAwake) onAwake(*this);
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        ++disables;
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

class SceneSafetyTest : public ::testing::Test {
protected:
    Engine m_Engine;

    Hooked& Add(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->GetNode() : nullptr).AddComponent<Hooked>();
    }
    // Steps once after the request, because the switch is carried out at the end of a frame.
    void LoadSingle(const std::string& name) {
        m_Engine.Scenes().LoadScene(name);
        m_Engine.StepFixed();
    }
};

TEST_F(SceneSafetyTest, ObjectsCreatedWhileTheOldSceneDiesDieWithIt) {
    // Handles rather than pointers, so the test can ask after the switch whether the objects still
    // exist.
    std::vector<Ref<SceneObject>> created;
    m_Engine.Scenes().RegisterBuilder("Old", [&](Scene& scene) {
        Hooked& hooked = scene.CreateRoot("Dying").AddComponent<Hooked>();
        // Creates an object while the scene is being torn down, when the list of objects to
        // destroy may already have been gone through.
        hooked.onDisable = [&](Hooked&) { created.emplace_back(&SceneObject::Create("FromOnDisable")); };
        hooked.onDestroy = [&](Hooked&) { created.emplace_back(&SceneObject::Create("FromOnDestroy")); };
    });
    m_Engine.Scenes().RegisterBuilder("New", [](Scene& scene) { scene.CreateRoot("Fresh"); });
    LoadSingle("Old");
    LoadSingle("New");
    ASSERT_EQ(created.size(), 2u);
    for (const Ref<SceneObject>& object : created) EXPECT_FALSE(object) << "left behind in an unloaded scene";
    EXPECT_EQ(m_Engine.Scenes().ActiveSceneName(), "New");
    EXPECT_NE(SceneObject::FindByName("Fresh"), nullptr);
}

TEST_F(SceneSafetyTest, ChildReparentingItselfInOnDestroyNeitherEscapesNorSkipsASibling) {
    SceneObject& parent = SceneObject::Create("Parent");
    // One counter per child, so a skipped sibling shows as 0 and a doubled call as 2; a single
    // total could hide one behind the other.
    std::vector<int> disables(3), destroys(3);
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < 3; ++i) {
        Hooked& child = Add("Child", &parent);
        children.emplace_back(&child.GetSceneObject());
        child.onDisable = [&disables, i](Hooked&) { ++disables[static_cast<std::size_t>(i)]; };
        child.onDestroy = [&destroys, i](Hooked& self) {
            ++destroys[static_cast<std::size_t>(i)];
            // Leaves the parent's child list while the parent is being destroyed. A walk by index
            // would then miss the next child, and this one could escape to the top level.
            if (i == 0) self.GetNode().SetParent(nullptr);
        };
    }
    m_Engine.StepFixed();
    SceneObject::Destroy(&parent);
    m_Engine.StepFixed();
    EXPECT_EQ(disables, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(destroys, (std::vector<int>{1, 1, 1}));
    for (const Ref<SceneObject>& child : children) EXPECT_FALSE(child) << "no object outlives its destroy";
    EXPECT_EQ(m_Engine.LiveComponentCount(), 0u);
}

TEST_F(SceneSafetyTest, AwakeMovingAnEarlierSiblingAwayLeavesNoSiblingAsleep) {
    SceneObject& parent = SceneObject::Create("Parent");
    // Off before the children are added, so none wakes until all three and the hook are in place.
    parent.SetActive(false);
    Hooked& first = Add("First", &parent);
    Hooked& mover = Add("Mover", &parent);
    Hooked& next = Add("Next", &parent);
    // Removes index 0 while the children are being woken: Next moves from index 2 to 1, where a
    // plain index walk would step over it.
    mover.onAwake = [&first](Hooked&) { first.GetNode().SetParent(nullptr); };
    parent.SetActive(true);
    for (const Hooked* hooked : {&first, &mover, &next}) {
        // First has to be awake as well, although it is no longer under the parent when the walk
        // ends.
        EXPECT_EQ(hooked->awakes, 1) << hooked->Name();
        EXPECT_TRUE(hooked->GetSceneObject().ActiveInHierarchy()) << hooked->Name();
    }
}

TEST_F(SceneSafetyTest, ComponentSwitchedOffDuringASwitchOffThatIsUndoneGetsOnDisable) {
    SceneObject& parent = SceneObject::Create("Parent");
    Hooked& first = Add("Child", &parent);
    Hooked& second = first.GetSceneObject().AddComponent<Hooked>();
    // Runs in the middle of the parent's switch-off, when first has been told but second, on the
    // same object, has not.
    first.onDisable = [&](Hooked&) {
        second.SetEnabled(false);  // not told yet that its object is going off
        parent.SetActive(true);    // and the switch-off is undone before it is
    };
    parent.SetActive(false);
    EXPECT_TRUE(first.GetSceneObject().ActiveInHierarchy());
    // Its object ends up active again, so the only lasting change is its own SetEnabled(false),
    // which must be reported once.
    EXPECT_EQ(second.disables, 1) << "switched off while it was on: it hears of it";
    second.SetEnabled(true);
    second.SetEnabled(false);
    // One more switch on and off adds exactly one call, which shows that its enabled state was
    // left consistent.
    EXPECT_EQ(second.disables, 2);
}

TEST_F(SceneSafetyTest, UnloadingASceneFromItsOwnUpdateWaitsForTheEndOfTheFrame) {
    m_Engine.Scenes().RegisterBuilder("Map", [](Scene& scene) {
        Hooked& hooked = scene.CreateRoot("MapRoot").AddComponent<Hooked>();
        // Asks for the unload from a component inside that very scene; the scene must survive the
        // rest of this call.
        hooked.onUpdate = [](Hooked& self) {
            Engine::Current().Scenes().UnloadScene("Map");
            self.SetEnabled(false);  // touches the component after the unload was asked for
        };
    });
    m_Engine.Scenes().LoadScene("Map", LoadMode::Additive);
    m_Engine.StepFixed();
    // The scene appeared at the end of the last frame, so the hook has not run yet and the root
    // can still be found.
    const Ref<SceneObject> root(SceneObject::FindByName("MapRoot"));
    ASSERT_TRUE(root);
    m_Engine.StepFixed();
    EXPECT_FALSE(root);
    EXPECT_EQ(m_Engine.Scenes().FindScene("Map"), nullptr);
}

TEST_F(SceneSafetyTest, UnloadingASceneFromAnOnDestroyInsideItIsHarmless) {
    int destroys = 0;
    m_Engine.Scenes().RegisterBuilder("Map", [&destroys](Scene& scene) {
        // Two roots, so that destroying the first starts an unload which then reaches the second.
        for (const char* name : {"First", "Second"})
            scene.CreateRoot(name).AddComponent<Hooked>().onDestroy = [&destroys](Hooked&) {
                ++destroys;
                // Second's hook asks again while the scene is already being unloaded; the repeated
                // request must neither recurse nor destroy anything twice.
                Engine::Current().Scenes().UnloadScene("Map");
            };
    });
    m_Engine.Scenes().LoadScene("Map", LoadMode::Additive);
    m_Engine.StepFixed();
    SceneObject::Destroy(SceneObject::FindByName("First"));
    m_Engine.StepFixed();
    // One for each root: First by the explicit Destroy, Second by the unload it set off.
    EXPECT_EQ(destroys, 2);
    EXPECT_EQ(m_Engine.Scenes().FindScene("Map"), nullptr);
    EXPECT_TRUE(m_Engine.Scenes().ActiveScene()->Loaded());
}

TEST_F(SceneSafetyTest, LoadedListenerAddedByAListenerHearsTheNextLoad) {
    m_Engine.Scenes().RegisterBuilder("Home", [](Scene&) {});
    std::vector<std::string> heard;
    m_Engine.Scenes().AddSceneLoadedListener([&](const std::string& name) {
        heard.push_back("first:" + name);
        // Grows the listener list while it is being called through, and does so on every load.
        m_Engine.Scenes().AddSceneLoadedListener(
            [&](const std::string& n) { heard.push_back("added:" + n); });
    });
    LoadSingle("Home");
    // The listener added during this load must not be called for it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Home"}));
    heard.clear();
    LoadSingle("Home");
    // A second "added" listener joins during this load but isn't called yet, so there is one
    // "added" entry and not two.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Home", "added:Home"}));
}

}  // namespace
