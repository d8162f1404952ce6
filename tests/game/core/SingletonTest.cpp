/*
 * Checks two kinds of singleton: plain objects that SingletonRegistry destroys, and components
 * that live on an object of their own in the engine's persistent scene. The plain types report
 * their destruction in a shared list, which makes the order visible. For the components, Instance
 * creates on demand while GetCurrentInstance only looks, so the tests use the second to ask
 * whether one exists. Destruction and scene switches take effect when the engine steps.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/core/SingletonRegistry.h"

namespace armory {
namespace {

// A function-local static, created on first use. Singleton destructors write to it, so it must
// still exist when they run; the fixture therefore resets the registry after each test.
std::vector<std::string>& DestroyedSingletons() {
    static std::vector<std::string> destroyed;
    return destroyed;
}

// value starts at 0, so reading 0 after a change shows that a new object was made.
struct Counter : Singleton<Counter> {
    ~Counter() { DestroyedSingletons().push_back("Counter"); }
    int value = 0;
};

struct Tally : Singleton<Tally> {
    ~Tally() { DestroyedSingletons().push_back("Tally"); }
};

// Touches another singleton while it is torn down.
struct Reporter : Singleton<Reporter> {
    // Creates a Counter if there is none, so the set of singletons grows while the registry is
    // emptying it.
    ~Reporter() { Counter::Instance().value = 99; }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clear, because it may destroy leftover singletons that add
        // their names to the list.
        SingletonRegistry::ResetAll();
        DestroyedSingletons().clear();
    }
    // Nothing may be left for the end of the process: the log above is gone by then.
    void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(SingletonTest, ResetAllDestroysNewestFirstAndInstanceStartsAfresh) {
    // Tally is created first and Counter second, so newest first means Counter, then Tally.
    Tally::Instance();
    Counter::Instance().value = 7;
    EXPECT_EQ(Counter::Instance().value, 7);

    SingletonRegistry::ResetAll();
    EXPECT_EQ(DestroyedSingletons(), (std::vector<std::string>{"Counter", "Tally"}));
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(SingletonTest, SingletonCreatedDuringResetIsResetToo) {
    Reporter::Instance();
    // Reporter's destructor makes a Counter and sets it to 99 during this call. The same call must
    // destroy that Counter too: its name is logged once, and the next Instance starts at 0.
    SingletonRegistry::ResetAll();
    EXPECT_EQ(DestroyedSingletons(), (std::vector<std::string>{"Counter"}));
    EXPECT_EQ(Counter::Instance().value, 0);
}

class Manager : public SingletonMono<Manager> {
public:
    static constexpr const char* kTypeName = "Manager";
    // Records whether GetCurrentInstance already finds this component while Awake runs, so code
    // reached from Awake can rely on it.
    void Awake() override { m_FoundItselfInAwake = GetCurrentInstance() == this; }

    bool m_FoundItselfInAwake = false;
    int m_Marker = 0;
};

class SingletonMonoTest : public ::testing::Test {
protected:
    // Each test gets a new engine. The component instance ends with its engine, so no registry
    // reset is needed here.
    engine::Engine m_Engine;
};

TEST_F(SingletonMonoTest, InstanceMakesItsOwnPersistentObject) {
    engine::SceneObject::Create("Placed").AddComponent<Manager>();
    EXPECT_EQ(Manager::GetCurrentInstance(), nullptr) << "a component placed by hand is not the instance";

    Manager& manager = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(Manager::GetCurrentInstance(), &manager);
    EXPECT_TRUE(manager.m_FoundItselfInAwake);
    const engine::SceneObject& object = manager.GetSceneObject();
    EXPECT_EQ(object.Name(), "Manager");
    EXPECT_EQ(object.GetScene(), &m_Engine.Scenes().PersistentScene());
    EXPECT_TRUE(object.ActiveInHierarchy());
}

TEST_F(SingletonMonoTest, InstanceSurvivesASceneSwitch) {
    // The builders run later, during a step, so each keeps its own copy of the name.
    for (const char* name : {"Home", "Battle"})
        m_Engine.Scenes().RegisterBuilder(name, [name](engine::Scene& scene) { scene.CreateRoot(name); });
    m_Engine.Scenes().LoadScene("Home");
    m_Engine.StepFixed();
    Manager& manager = Manager::Instance();
    // The handle turns false once its target is destroyed, which a plain pointer could not show.
    const engine::Ref<Manager> handle(&manager);

    m_Engine.Scenes().LoadScene("Battle");
    m_Engine.StepFixed();
    ASSERT_EQ(m_Engine.Scenes().ActiveSceneName(), "Battle");
    EXPECT_EQ(engine::SceneObject::FindByName("Home"), nullptr);
    EXPECT_TRUE(handle);
    EXPECT_EQ(Manager::GetCurrentInstance(), &manager);
}

TEST_F(SingletonMonoTest, InstanceMadeFirstInAnOnDestroyOfASwitchSurvivesIt) {
    struct UsesManagerWhenDestroyed : engine::Component {
        // The first use of Manager happens while Home is being torn down. Its object has to go
        // into the persistent scene, or it would not outlive the switch.
        void OnDestroy() override { Manager::Instance().m_Marker = 5; }
    };
    m_Engine.Scenes().RegisterBuilder("Home", [](engine::Scene& scene) {
        scene.CreateRoot("Home").AddComponent<UsesManagerWhenDestroyed>();
    });
    m_Engine.Scenes().RegisterBuilder("Battle", [](engine::Scene& scene) { scene.CreateRoot("Battle"); });
    m_Engine.Scenes().LoadScene("Home");
    m_Engine.StepFixed();
    // Shows that nothing made a Manager earlier, so the one found after the switch comes from
    // OnDestroy.
    ASSERT_EQ(Manager::GetCurrentInstance(), nullptr);

    m_Engine.Scenes().LoadScene("Battle");
    m_Engine.StepFixed();
    ASSERT_NE(Manager::GetCurrentInstance(), nullptr);
    EXPECT_EQ(Manager::GetCurrentInstance()->m_Marker, 5);
    EXPECT_EQ(Manager::GetCurrentInstance()->GetSceneObject().GetScene(),
              &m_Engine.Scenes().PersistentScene());
    EXPECT_EQ(m_Engine.Scenes().ActiveSceneName(), "Battle");
}

TEST_F(SingletonMonoTest, DestroyedInstanceIsReplacedByANewOneOnANewObject) {
    Manager& first = Manager::Instance();
    first.m_Marker = 1;
    // The reference first is dead after the step, so the handle is what can still be asked.
    const engine::Ref<engine::SceneObject> firstObject(&first.GetSceneObject());
    engine::SceneObject::Destroy(&first.GetSceneObject());
    m_Engine.StepFixed();
    ASSERT_FALSE(firstObject);
    EXPECT_EQ(Manager::GetCurrentInstance(), nullptr);

    Manager& second = Manager::Instance();
    // 0 instead of 1 shows a new component, not the old one brought back.
    EXPECT_EQ(second.m_Marker, 0);
    EXPECT_EQ(second.GetSceneObject().Name(), "Manager");
    EXPECT_EQ(Manager::GetCurrentInstance(), &second);
}

TEST_F(SingletonMonoTest, InstanceEndsWithTheEngineOfItsSession) {
    {
        // A second engine beside the fixture's own. It ends with the block while m_Engine lives
        // on, so the null below shows that the instance belonged to this session.
        engine::Engine session;
        Manager::Instance();
    }
    EXPECT_EQ(Manager::GetCurrentInstance(), nullptr);
}

}  // namespace
}  // namespace armory
