/*
 * Loads glTF models through the library, model components and templates, and checks the node
 * trees, meshes, materials, clips and colliders that come out. One fixture links the repository's
 * models into a temporary asset folder, where tests add templates that name them. The other writes
 * its own faulty models there. Loading directly returns an error to inspect, while instantiating a
 * template with a bad model ends the process, so those cases run as death tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {
namespace {

// The shipped test models (tools/models) from the repository's assets.
class ShippedModelTest : public ::testing::Test {
protected:
    // The shipped models, seen from a test folder of templates.
    void SetUp() override {
        // The cache outlives a single test, so models loaded earlier from another asset folder
        // must not answer for the same paths here.
        ModelLibrary::ClearCache();
        const auto models = std::filesystem::path(ARMORY_DEFAULT_ASSET_DIR) / "Resources" / "Models";
        // The folder has to exist before a link can be made in it. Linking the models lets a test
        // write templates next to them without copying them or touching the repository.
        std::filesystem::create_directories(AssetPaths::ResourcesDir());
        std::filesystem::create_directory_symlink(models, AssetPaths::ResourcesDir() / "Models");
    }
    void TearDown() override { ModelLibrary::ClearCache(); }

    // SetModel builds the parts at once as children of the object, so a test can look them up by
    // path without stepping the engine.
    SceneObject& Place(const std::string& model) {
        SceneObject& object = SceneObject::Create("Unit");
        object.AddComponent<ModelInstance>().SetModel(model);
        return object;
    }

    Engine m_Engine;
    TestAssetFolder m_Assets;
};

TEST_F(ShippedModelTest, NodeTreeKeepsNamesMeshesAndClips) {
    SceneObject& soldier = Place("Models/Soldier");
    for (const char* path :
         {"Hips/Spine/Chest/Neck/Head/Helmet", "Hips/Spine/Chest/ArmUpperR/ArmLowerR/HandR/Rifle",
          "Hips/LegUpperL/LegLowerL/FootL", "PosList/ShootPoint"})
        EXPECT_NE(soldier.FindChild(path), nullptr) << path;
    EXPECT_EQ(soldier.GetComponentsInChildren<MeshRenderer>().size(), 19u)
        << "every part but the markers draws";
    const MeshRenderer* head = soldier.FindChild("Hips/Spine/Chest/Neck/Head")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(head && head->GetMesh() && head->GetMaterial());
    // A box: two triangles on each of six faces.
    EXPECT_EQ(head->GetMesh()->TriangleCount(), 12u);
    ASSERT_FALSE(head->GetMesh()->Data().colors.empty());

    // glTF's -X is the model's right; ours is +X. The left arm hangs at -X and the muzzle,
    // on the model's right, at +X, both facing +Z.
    EXPECT_LT(soldier.FindChild("Hips/Spine/Chest/ArmUpperL")->GetNode().Position().x, 0.0f);
    const Vector3 muzzle = soldier.FindChild("PosList/ShootPoint")->GetNode().Position();
    EXPECT_NEAR(muzzle.x, 0.15f, 1e-5f);
    // The muzzle's position is in world space, which equals model space here because Place leaves
    // the object at the origin.
    EXPECT_NEAR(muzzle.z, 0.55f, 1e-5f);

    // Another model in its place: at once the new parts are the ones found first and drawn.
    soldier.GetComponent<ModelInstance>()->SetModel("Models/Crate");
    ASSERT_EQ(soldier.Children().front()->Name(), "Crate");
    // The old parts are only switched off at first. They can still be found by name, but
    // GetComponentsInChildren passes over them, which leaves the crate's single renderer.
    EXPECT_FALSE(soldier.FindChild("Hips")->ActiveSelf());
    EXPECT_EQ(soldier.GetComponentsInChildren<MeshRenderer>().size(), 1u);
    m_Engine.StepFixed();
    EXPECT_EQ(soldier.Children().size(), 1u) << "the old parts are gone at the end of the frame";

    const auto& clips = *ModelLibrary::Require("Models/Soldier")->Clips();
    for (const char* name :
         {"Idle", "WalkForward", "WalkSide", "Squat", "Jump", "Flip", "Hit", "Death", "HeadDead"})
        EXPECT_NE(clips.Find(name), nullptr) << name;
    EXPECT_NEAR(clips.Find("Death")->Length(), 0.8f, 1e-5f);
}

TEST_F(ShippedModelTest, TemplateAnimatorPlaysTheModelsClips) {
    m_Assets.WriteTemplate("Enemy", R"({ "name": "Enemy", "layer": "Enemy", "components": [
        { "type": "ModelInstance", "m_Model": "Models/Soldier" },
        { "type": "Animator", "m_Controller": "Models/Soldier" } ] })");
    SceneObject& enemy = Instantiate(*Resources::RequireTemplate("Enemy"));
    EXPECT_EQ(enemy.FindChild("Hips/Spine")->Layer(), Layers::kEnemy) << "parts take the object's layer";

    auto* animator = enemy.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    Node& hips = enemy.FindChild("Hips")->GetNode();
    // The first step brings the animator into its starting state. A trigger is likewise only a
    // request until the steps that follow act on it.
    m_Engine.StepFixed();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Death");
    // Enough steps to carry the change of state and the 0.8 second clip to its end, so that the
    // pose measured is the final one.
    for (int i = 0; i < 90; ++i) m_Engine.StepFixed();
    EXPECT_EQ(animator->CurrentStateName(), "Death");
    EXPECT_NEAR(hips.LocalPosition().y, 0.25f, 1e-3f) << "the body lies on the ground";

    Node& leg = enemy.FindChild("Hips/LegUpperL")->GetNode();
    // The animator is still on the object in its Death state, so this also covers a clip player
    // posing the same nodes beside it.
    auto& player = enemy.AddComponent<ClipPlayer>();
    ASSERT_TRUE(player.Play("WalkForward"));
    for (int i = 0; i < 15; ++i) m_Engine.StepFixed();  // a quarter of the stride: the leg is at its front
    // The angle of a quaternion has no sign or axis, so this checks how far the leg swings, not
    // which way.
    EXPECT_NEAR(glm::degrees(glm::angle(leg.LocalRotation())), 30.0f, 0.5f);
}

TEST_F(ShippedModelTest, MeshCollidersFromTheModel) {
    m_Assets.WriteTemplate("Map", R"({ "name": "Map", "layer": "Map", "position": [0, 0, 10], "components": [
        { "type": "ModelInstance", "m_Model": "Models/Crate", "m_MeshColliders": true } ] })");
    Instantiate(*Resources::RequireTemplate("Map"));
    // The crate is one unit deep and the map stands at z = 10, so its near face is at 10 - 0.5 =
    // 9.5. The ray starts half a unit up because the part sits at an offset within the model.
    const auto hit = Physics::RayCast({0, 0.5f, 0}, {0, 0, 1}, 100.0f, LayerMask::GetMask({"Map"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->m_Distance, 9.5f, 1e-4f);
    // The collider is on the part that holds the mesh, not on the Map object that holds the
    // ModelInstance.
    EXPECT_EQ(hit->m_Object->Name(), "Crate");

    const MeshRenderer* crate = hit->m_Object->GetComponent<MeshRenderer>();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->GetMaterial()->texture, "Models/Crate_wood");
    // Four corners for each of six faces; faces do not share corners, as each needs its own
    // texture coordinates.
    EXPECT_EQ(crate->GetMesh()->Data().uvs.size(), 24u);
}

TEST_F(ShippedModelTest, TemplateRendererAndColliderFromAModelPart) {
    // A mesh name of the form model#mesh picks one mesh out of a model file, here for drawing and
    // for colliding alike, without a ModelInstance.
    m_Assets.WriteTemplate("Box", R"({ "name": "Box", "layer": "Map", "position": [0, 0, 10], "components": [
        { "type": "MeshRenderer", "m_Mesh": "Models/Crate#Crate" },
        { "type": "MeshCollider", "m_Mesh": "Models/Crate#Crate" } ] })");
    m_Assets.WriteTemplate("Tinted", R"({ "name": "Tinted", "components": [
        { "type": "MeshRenderer", "m_Mesh": "Models/Crate#Crate", "m_Color": [1, 0, 0, 1] } ] })");
    const SceneObject& box = Instantiate(*Resources::RequireTemplate("Box"));
    const SceneObject& first = Instantiate(*Resources::RequireTemplate("Tinted"));
    const SceneObject& second = Instantiate(*Resources::RequireTemplate("Tinted"));

    // The part alone, without its node's offset in the model: centred on the object.
    const auto hit = Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::GetMask({"Map"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->m_Distance, 9.5f, 1e-4f);
    // No child is made for the part, so the hit reports the templated object itself.
    EXPECT_EQ(hit->m_Object, &box);

    // The part's own material; a tint is a copy of it that copies of the template share, so
    // they still draw together.
    const auto* plain = box.GetComponent<MeshRenderer>();
    const auto* tinted = first.GetComponent<MeshRenderer>();
    EXPECT_EQ(plain->GetMaterial()->texture, "Models/Crate_wood");
    // Compares the mesh objects and not their contents: tinting must not duplicate the geometry.
    EXPECT_EQ(plain->GetMesh(), tinted->GetMesh());
    EXPECT_EQ(tinted->GetMaterial()->texture, "Models/Crate_wood");
    EXPECT_EQ(tinted->GetMaterial()->baseColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plain->GetMaterial()->baseColor, (Color{1, 1, 1, 1})) << "the model's material is left alone";
    EXPECT_EQ(tinted->GetMaterial(), second.GetComponent<MeshRenderer>()->GetMaterial());
}

TEST_F(ShippedModelTest, TemplateNamingAMissingMeshEndsTheProcessWithCode2) {
    // In this style the child process starts the test program afresh and runs up to the death
    // test, instead of going on from a fork of a process that may have threads. The fixture is
    // therefore set up again in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* mesh;
        // A regular expression searched for in what the child writes to stderr, hence the escaped
        // dot.
        const char* fault;
    } cases[] = {
        {"Models/Crate#Lid", "has no mesh \"Lid\""},
        {"Models/Nowhere#Crate", "Nowhere\\.gltf: model not found"},
        {"Cone", "neither a built-in shape"},
    };
    for (const auto& c : cases) {
        m_Assets.WriteTemplate("Odd", std::string(R"({ "name": "Odd", "components": [
            { "type": "MeshRenderer", "m_Mesh": ")") +
                                          c.mesh + R"(" } ] })");
        // The template keeps its name while its text changes from case to case, so nothing cached
        // under that name may be used.
        Resources::ClearCache();
        EXPECT_EXIT(Instantiate(*Resources::RequireTemplate("Odd")),
                    ::testing::ExitedWithCode(ContentError::kExitCode), c.fault)
            << c.mesh;
    }
}

class BrokenModelTest : public ::testing::Test {
protected:
    // Makes the parent folders first, since opening a stream does not create them. Binary mode
    // keeps the text byte for byte, and the temporary stream closes at the end of the statement,
    // so the file is complete on return.
    void Write(const std::string& name, const std::string& text) {
        const auto file = AssetPaths::ResourcesDir() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    Engine m_Engine;
    TestAssetFolder m_Assets;
};

TEST_F(BrokenModelTest, LoadFailuresNameTheFileAndTheFault) {
    Write("Models/NotJson.gltf", "{ not json");
    // Valid JSON with an impossible accessor: 30 vectors of three components cannot fit into a
    // view of 12 bytes.
    Write("Models/ShortBuffer.gltf", R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Box", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 30, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 12}],
        "buffers": [{"byteLength": 12, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAA"}]})");
    // Both nodes are roots of the scene, which counts as the same parent. Parts are looked up by
    // paths of names, and such a path could not tell the two apart.
    Write("Models/Twins.gltf", R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Arm"}, {"name": "Arm"}]})");
    const struct {
        const char* path;
        // Plain text here, looked for with find, so the dot needs no escape. Where the fault ends
        // after the file name, the rest of the message is left open.
        const char* fault;
    } cases[] = {
        {"Models/Missing", "Missing.gltf: model not found"},
        {"Models/NotJson", "NotJson.gltf: "},
        {"Models/ShortBuffer", "ShortBuffer.gltf: "},
        {"Models/Twins", "Twins.gltf: two nodes named \"Arm\" under the same parent"},
    };
    for (const auto& c : cases) {
        const auto loaded = ModelLibrary::Load(c.path);
        // Stops the test if a model loads after all, since the next line reads an error that only
        // a failed load has.
        ASSERT_FALSE(loaded) << c.path;
        EXPECT_NE(loaded.Error().find(c.fault), std::string::npos) << loaded.Error();
    }
}

TEST_F(BrokenModelTest, TemplateWithABrokenModelEndsTheProcessWithCode2) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Well-formed JSON that lacks everything a model needs, so the failure comes from the model's
    // content and not from its syntax.
    Write("Models/Broken.gltf", "{}");
    m_Assets.WriteTemplate(
        "Gun",
        R"({ "name": "Gun", "components": [ { "type": "ModelInstance", "m_Model": "Models/Broken" } ] })");
    EXPECT_EXIT(Instantiate(*Resources::RequireTemplate("Gun")),
                ::testing::ExitedWithCode(ContentError::kExitCode), "Broken\\.gltf: ");
}

}  // namespace
}  // namespace engine::test
