/*
 * Checks that JSON scene files become live scenes through the scene manager, and that faulty files
 * give an error naming the file, the place and the problem. The good case goes through Install,
 * LoadScene and one fixed step before it reads the active scene. The faulty cases call
 * SceneFiles::Load directly and inspect the error it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/TemplateTestComponents.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {
namespace {

// References in a scene start at the scene, so the turret can point into the HUD.
constexpr const char* kArena = R"({
  "name": "Arena",
  "roots": [
    { "name": "Turret", "components": [
        { "type": "TemplateProbe", "m_Speed": 4, "m_Target": "Hud/Panel", "m_Marker": "Hud/Panel" } ] },
    { "name": "Hud", "layer": 5, "children": [
        { "name": "Panel", "components": [ { "type": "TemplateMarker", "m_Id": 9 } ] } ] }
  ]
})";

class SceneFileTest : public ::testing::Test {
protected:
    Engine m_Engine;
    TestAssetFolder m_Assets;
};

TEST_F(SceneFileTest, SceneManagerBuildsScenesFromFiles) {
    m_Assets.WriteScene("Arena", kArena);
    // Has to come before CanLoad and LoadScene, since it connects the manager to the scene files.
    SceneFiles::Install(m_Engine.Scenes());
    EXPECT_TRUE(m_Engine.Scenes().CanLoad("Arena"));
    EXPECT_FALSE(m_Engine.Scenes().CanLoad("Nowhere"));

    m_Engine.Scenes().LoadScene("Arena");
    // The scene is read only after a step, so the test also holds if the manager puts off the
    // switch until then.
    m_Engine.StepFixed();

    Scene* scene = m_Engine.Scenes().ActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Arena");
    ASSERT_EQ(scene->Roots().size(), 2u);
    EXPECT_EQ(scene->Roots()[0]->Name(), "Turret");
    EXPECT_EQ(scene->Roots()[1]->Layer(), 5);

    SceneObject* panel = scene->FindByPath("Hud/Panel");
    ASSERT_NE(panel, nullptr);
    const auto* probe = scene->Roots()[0]->GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->m_AwakeCount, 1);
    EXPECT_FLOAT_EQ(probe->m_Speed, 4.0f);
    // Turret stands before Hud in the file, so this reference points forward. Resolving it while
    // the first root was being built would find nothing.
    EXPECT_EQ(probe->m_Target.Get(), panel);
    ASSERT_TRUE(probe->m_Marker);
    EXPECT_EQ(probe->m_Marker->m_Id, 9);
}

TEST_F(SceneFileTest, BrokenFilesAreReportedWithFileAndPlace) {
    struct Broken {
        const char* m_Json;
        // A path into the JSON with indices from zero, so object B, the second root, is /roots/1.
        // Text that cannot be parsed has no such path and is located by line.
        const char* m_Place;
        const char* m_What;
    };
    const std::vector<Broken> cases = {
        {R"({"name": "Arena", "roots": [{"name": "A"}, {"name": "B", "components": [
             {"type": "TemplateProbe", "m_Speed": true}]}]})",
         "/roots/1/components/0/m_Speed", "expected a number"},
        {R"({"name": "Arena", "roots": [{"name": "A", "components": [
             {"type": "TemplateProbe", "m_Target": "Hud"}]}]})",
         "/roots/0/components/0/m_Target", "no object \"Hud\" at the scene root"},
        {R"({"name": "Lobby", "roots": []})", "/name", "expected the scene's own name \"Arena\""},
        {R"({"name": "Arena", "objects": []})", "/objects", "unknown key"},
        {"{\"name\": \"Arena\", \"roots\": [}", "line 1", "syntax error"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.m_Json);
        // Each case overwrites the same file with nothing cleared in between, so Load has to read
        // it afresh to report the new fault.
        m_Assets.WriteScene("Arena", broken.m_Json);
        const auto loaded = SceneFiles::Load("Arena");
        // ASSERT leaves the whole test, so a case that wrongly loads also stops the cases after
        // it.
        ASSERT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.Error().find(SceneFiles::File("Arena").string()), std::string::npos)
            << loaded.Error();
        EXPECT_NE(loaded.Error().find(broken.m_Place), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find(broken.m_What), std::string::npos) << loaded.Error();
    }
}

}  // namespace
}  // namespace engine::test
