#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldDrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"
#include "tests/engine/assets/TestAssetFolder.h"
#include "tests/engine/gl/SoftwareTarget.h"

// A world written as content: a light, a player rig of two cameras and its meshes, all from a
// template, drawn off-screen.
namespace engine::test {
namespace {

constexpr int kSize = 64;

// The main camera sees a wall lit by a red sun; the weapon camera under it clears depth and
// draws only the weapon layer, so the gun shows through the nearer wall.
const char* const kRig = R"({ "name": "World", "children": [
    { "name": "Sun", "components": [ { "type": "DirectionalLight", "m_Color": [1, 0, 0, 1], "m_Intensity": 1 } ] },
    { "name": "NormalCamera", "tag": "MainCamera", "components": [
        { "type": "Camera", "m_FieldOfView": 60, "m_CullingMask": ["Default"], "m_BackgroundColor": [0, 0, 0, 1] },
        { "type": "ColorCorrection", "m_Saturation": SATURATION } ],
      "children": [
        { "name": "Weapon", "components": [
            { "type": "Camera", "m_Depth": 1, "m_ClearFlags": 1, "m_CullingMask": ["Weapon"] } ] } ] },
    { "name": "Wall", "position": [0, 0, 1.5], "scale": [1.5, 1.5, 1.5], "components": [
        { "type": "MeshRenderer", "m_Mesh": "Cube" } ] },
    { "name": "Gun", "layer": "Weapon", "position": [0, 0, 3], "scale": [0.5, 0.5, 0.5], "components": [
        { "type": "MeshRenderer", "m_Mesh": "Sphere", "m_Color": [0, 0, 1, 1], "m_Unlit": true } ] } ] })";

class TemplateWorldTest : public ::testing::Test {
protected:
    TemplateWorldTest() {
        Screen::SetSize(kSize, kSize);
        RenderSettings::Reset();
        // No ambient light: lit surfaces show the sun's colour alone.
        RenderSettings::Ambient() = {{0, 0, 0, 1}, {0, 0, 0, 1}};
    }
    ~TemplateWorldTest() override {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        RenderSettings::Reset();
    }

    const TestPicture& RenderRig(const std::string& saturation) {
        std::string rig = kRig;
        rig.replace(rig.find("SATURATION"), std::string("SATURATION").size(), saturation);
        m_Assets.WriteTemplate("Rig", rig);
        Instantiate(*Resources::RequireTemplate("Rig"));
        m_World.Build(kSize, kSize);
        return m_Target.Draw(m_World, {});
    }

    Engine m_Engine;
    TestAssetFolder m_Assets;
    SoftwareTarget m_Target{kSize, kSize};
    WorldDrawList m_World;
};

TEST_F(TemplateWorldTest, LightCamerasAndMeshesFromATemplate) {
    const TestPicture& picture = RenderRig("1");
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->GetSceneObject().Name(), "NormalCamera");
    EXPECT_EQ(Camera::DrawOrder().size(), 2u);

    EXPECT_TRUE(picture.At(kSize / 2, kSize / 2).Near({0, 0, 255, 255}))
        << "the gun over the wall " << picture.At(kSize / 2, kSize / 2);
    const Rgba wall = picture.At(2, 2);
    EXPECT_GT(wall.r, 200) << wall;
    EXPECT_LT(wall.g, 20) << "lit by the red sun alone " << wall;
    EXPECT_LT(wall.b, 20) << wall;
}

TEST_F(TemplateWorldTest, ColorCorrectionFromATemplateGreysThePicture) {
    const Rgba wall = RenderRig("0").At(2, 2);
    EXPECT_GT(wall.r, 20) << wall;
    EXPECT_NEAR(wall.r, wall.g, 3) << wall;
    EXPECT_NEAR(wall.g, wall.b, 3) << wall;
}

}  // namespace
}  // namespace engine::test
