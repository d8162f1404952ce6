/*
 * Loads a rig from a JSON template, instantiates it and checks that the values reach the camera
 * and light components, including those of a child object.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {
namespace {

// A weapon camera as a player rig places it: drawn over the world, the weapon's layer only.
TEST(RenderComponentsTest, TemplatesPlaceCamerasAndTheLight) {
    // Declared before the engine, so the folder is removed only after the engine is destroyed.
    TestAssetFolder assets;
    assets.WriteTemplate("Rig",
                         R"({"name": "Rig", "components": [{"type": "DirectionalLight", "intensity": 0.5}],
      "children": [{"name": "WeaponCamera", "components": [{"type": "Camera", "fieldOfView": 40, "depth": 2,
        "nearClipPlane": 0.05, "clearFlags": "DepthOnly", "cullingMask": ["Weapon"]}]}]})");
    Engine engine;
    const auto loaded = Resources::LoadTemplate("Rig");
    // Checked before Value is used, so a failed load ends the test with its message.
    ASSERT_TRUE(loaded) << loaded.Error();
    SceneObject& rig = Instantiate(*loaded.Value());
    const auto* camera = rig.FindChild("WeaponCamera")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(camera->depth, 2.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.05f);
    EXPECT_EQ(camera->clearFlags, CameraClear::DepthOnly);
    // The template lists layers by name, and the component holds them as bits: one name sets the
    // single bit at that layer's number.
    EXPECT_EQ(camera->cullingMask, 1u << Layers::kWeapon);
    EXPECT_FLOAT_EQ(rig.GetComponent<DirectionalLight>()->intensity, 0.5f);
}

}  // namespace
}  // namespace engine::test
