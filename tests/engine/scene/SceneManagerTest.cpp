/*
 * Checks how the scene manager switches, adds, unloads and loads scenes in the background. The
 * fixture registers three builders, each of which makes one root object that counts its own
 * destruction, so a test can see both which scenes exist and how many roots have died. Requests
 * take effect at the end of a frame, which is why a step follows each one before its result is
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct DestroyCounter : Component {
    // Must be set before the component is destroyed, as OnDestroy writes through it unchecked; the
    // builders set it right after adding.
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Home", "Battle", "Map"})
            m_Engine.Scenes().RegisterBuilder(name, [this, name](Scene& scene) {
                // Scene "Home" gets the root "HomeRoot", the name the tests look up.
                scene.CreateRoot(std::string(name) + "Root").AddComponent<DestroyCounter>().destroyed =
                    &m_Destroyed;
            });
    }
    Engine m_Engine;
    int m_Destroyed = 0;
};

TEST_F(SceneManagerTest, DirectSwitchTakesEffectAtTheEndOfTheFrame) {
    SceneManager& scenes = m_Engine.Scenes();
    scenes.LoadScene("Home");
    EXPECT_EQ(scenes.ActiveSceneName(), "");
    m_Engine.StepFixed();
    EXPECT_EQ(scenes.ActiveSceneName(), "Home");
    ASSERT_NE(SceneObject::FindByName("HomeRoot"), nullptr);

    SceneObject& survivor = SceneObject::Create("Survivor");
    SceneObject::DontDestroyOnLoad(survivor);
    Ref<SceneObject> survivorHandle(&survivor);
    scenes.LoadScene("Battle");
    m_Engine.StepFixed();
    EXPECT_EQ(scenes.ActiveSceneName(), "Battle");
    EXPECT_EQ(SceneObject::FindByName("HomeRoot"), nullptr);
    // Home's root alone; the survivor carries no counter.
    EXPECT_EQ(m_Destroyed, 1);
    EXPECT_TRUE(survivorHandle) << "objects marked to survive stay across switches";
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager& scenes = m_Engine.Scenes();
    scenes.LoadScene("Battle");
    m_Engine.StepFixed();
    scenes.LoadScene("Map", LoadMode::Additive);
    m_Engine.StepFixed();
    EXPECT_EQ(scenes.ActiveSceneName(), "Battle");
    EXPECT_NE(SceneObject::FindByName("MapRoot"), nullptr);
    EXPECT_NE(SceneObject::FindByName("BattleRoot"), nullptr);
    scenes.UnloadScene("Map");
    // Still 0 right after the request: the root dies in the step below.
    EXPECT_EQ(m_Destroyed, 0) << "unloading waits for the end of the frame";
    m_Engine.StepFixed();
    EXPECT_EQ(SceneObject::FindByName("MapRoot"), nullptr);
    EXPECT_EQ(scenes.FindScene("Map"), nullptr);
    EXPECT_EQ(m_Destroyed, 1);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager& scenes = m_Engine.Scenes();
    scenes.SetBackgroundLoadFrames(3);
    auto load = scenes.LoadSceneAsync("Battle");
    load->SetAllowSceneActivation(false);
    // Lies below the start of the progress range, so the first comparison passes.
    float last = -1.0f;
    // Ten frames are well past the three set for loading, so what holds the load back is the
    // withheld activation.
    for (int i = 0; i < 10; ++i) {
        m_Engine.StepFixed();
        EXPECT_GE(load->Progress(), last);
        last = load->Progress();
    }
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "");

    load->SetAllowSceneActivation(true);
    // One frame is enough once allowed, as the loading itself is already complete.
    m_Engine.StepFixed();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(scenes.ActiveSceneName(), "Battle");
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndIgnored) {
    SceneManager& scenes = m_Engine.Scenes();
    scenes.LoadScene("Home");
    m_Engine.StepFixed();
    scenes.LoadScene("Nowhere");
    m_Engine.StepFixed();
    // The failed request must not unload the scene that is already there.
    EXPECT_EQ(scenes.ActiveSceneName(), "Home");
    EXPECT_FALSE(scenes.CanLoad("Nowhere"));
}

}  // namespace
