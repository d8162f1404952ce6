/*
 * Checks the draw list that is built for a camera from the mesh renderers in a running engine. A
 * test places cubes, sets up the camera and calls Build, which runs the list at the current screen
 * size and returns its first pass. The checks then read the pass's opaque and blended entries, the
 * culled count and each renderer's visibility, all of which are results of that build.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldDrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/TestMeshes.h"

namespace engine::test {
namespace {

class WorldDrawListTest : public ::testing::Test {
protected:
    MeshRenderer& Add(const char* name, const Vector3& position, const std::shared_ptr<Material>& material,
                      int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        object.GetNode().SetPosition(position);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(m_Cube);
        renderer.SetMaterial(material);
        return renderer;
    }
    const CameraPass& Build() {
        m_List.Build(Screen::Width(), Screen::Height());
        // at() throws when no pass was made, so a missing camera pass fails the test instead of
        // reading past the end.
        return m_List.Passes().at(0);
    }

    // Must come before m_Camera: members are initialized in declaration order, and the camera's
    // initializer already creates a scene object.
    Engine m_Engine;
    std::shared_ptr<const Mesh> m_Cube = UnitCube();
    std::shared_ptr<Material> m_Opaque = Material::Create();
    WorldDrawList m_List;
    Camera& m_Camera = SceneObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(WorldDrawListTest, TheFrustumAndTheLayerMaskLeaveOutWhatTheCameraCannotShow) {
    MeshRenderer& ahead = Add("Ahead", {0, 0, 10}, m_Opaque);
    MeshRenderer& behind = Add("Behind", {0, 0, -10}, m_Opaque);
    MeshRenderer& aside = Add("FarAside", {100, 0, 10}, m_Opaque);
    MeshRenderer& beyond = Add("BeyondFar", {0, 0, 2000}, m_Opaque);
    MeshRenderer& otherLayer = Add("OtherLayer", {0, 0, 12}, m_Opaque, 5);
    // The cube spans y 5.4 to 6.4, so a test of its centre alone could drop it.
    MeshRenderer& edge = Add("OnTheEdge", {0, 5.9f, 10}, m_Opaque);  // partly inside the top plane
    m_Camera.cullingMask = ~(1u << 5);
    const CameraPass& pass = Build();
    ASSERT_EQ(pass.opaque.size(), 2u);
    // Behind, FarAside and BeyondFar make three; OtherLayer is hidden too but must not be counted.
    EXPECT_EQ(m_List.CulledCount(), 3u) << "the frustum's share; the mask is not culling";
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_TRUE(edge.IsVisible());
    for (const MeshRenderer* hidden : {&behind, &aside, &beyond, &otherLayer})
        EXPECT_FALSE(hidden->IsVisible());
}

TEST_F(WorldDrawListTest, BlendedDrawsComeFarthestFirstAndOpaqueOnesGroupByMaterial) {
    auto glass = Material::Create();
    glass->alphaBlended = true;
    auto other = Material::Create();
    Add("Near", {0, 0, 5}, glass);
    Add("Far", {0, 0, 30}, glass);
    Add("Middle", {0, 0, 15}, glass);
    // Materials alternate at equal distances, so creation order A B A B A B would show five
    // changes; grouped, there is one.
    for (int i = 0; i < 3; ++i) {
        Add("A", {0, 0, 10.0f + i}, m_Opaque);
        Add("B", {0, 0, 10.0f + i}, other);
    }
    const CameraPass& pass = Build();
    ASSERT_EQ(pass.blended.size(), 3u);
    EXPECT_GT(pass.blended[0].distance, pass.blended[1].distance);
    EXPECT_GT(pass.blended[1].distance, pass.blended[2].distance);
    ASSERT_EQ(pass.opaque.size(), 6u);
    int changes = 0;
    for (std::size_t i = 1; i < pass.opaque.size(); ++i)
        changes += pass.opaque[i].material != pass.opaque[i - 1].material;
    EXPECT_EQ(changes, 1) << "each material's draws side by side, ready to batch";
}

}  // namespace
}  // namespace engine::test
