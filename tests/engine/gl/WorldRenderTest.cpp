/*
 * Renders small scenes built in code and checks single pixels or pixel counts of the result. Each
 * test adds cameras and cubes to the fixture's engine, and Render collects them into a world draw
 * list that the software target draws. The scene is collected anew on each call, so a test can
 * change a component and render again to compare. Screen size and render settings are global,
 * which is why the fixture sets them before a test and restores them after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCorrection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SnowStorm.h"
#include "engine/render/WorldDrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"
#include "tests/engine/gl/SoftwareTarget.h"
#include "tests/engine/render/TestMeshes.h"
#include "tests/engine/sdl/SpriteFolder.h"

namespace engine::test {
namespace {

constexpr int kSize = 64;
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// A bit index, not a mask: cameras select it with 1u << 8, while objects take the plain number.
constexpr int kWeaponLayer = 8;

class WorldRenderTest : public ::testing::Test {
protected:
    // The screen gets the picture's size so that screen points and picture pixels share one scale.
    // The settings are reset here as well as in the destructor, so that fog or a sky left by other
    // tests cannot colour the picture.
    WorldRenderTest() {
        Screen::SetSize(kSize, kSize);
        RenderSettings::Reset();
    }
    ~WorldRenderTest() override {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        RenderSettings::Reset();
    }

    static Camera& AddCamera(const char* name, const Vector3& position = Vector3(0.0f)) {
        SceneObject& object = SceneObject::Create(name);
        object.GetNode().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        // Black, so that any colour in a picture comes from what the test put in the scene.
        camera.backgroundColor = {0, 0, 0, 1};
        return camera;
    }

    static MeshRenderer& AddCube(const char* name, const Vector3& position, const Color& color,
                                 float size = 1.0f, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        object.GetNode().SetPosition(position);
        object.GetNode().SetLocalScale(Vector3(size));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(UnitCube());
        auto material = Material::Create();
        material->baseColor = color;
        // Unlit, so that the pixels show the base colour itself and can be compared with kRed,
        // kGreen and kBlue without any light in the scene.
        material->unlit = true;
        renderer.SetMaterial(material);
        return renderer;
    }

    // The reference is to the target's only picture, which the next Render replaces. Tests that
    // compare two renders copy the pixel or the count out first.
    const TestPicture& Render() {
        m_World.Build(kSize, kSize);
        return m_Target.Draw(m_World, {});
    }

    Engine m_Engine;
    SoftwareTarget m_Target{kSize, kSize};
    WorldDrawList m_World;
};

TEST_F(WorldRenderTest, ARedCubeInFrontOfTheCameraColoursTheCentre) {
    AddCamera("Camera");
    AddCube("Cube", {0, 0, 5}, {1, 0, 0, 1});
    const TestPicture& picture = Render();
    EXPECT_TRUE(picture.At(kSize / 2, kSize / 2).Near(kRed)) << picture.At(kSize / 2, kSize / 2);
    EXPECT_TRUE(picture.At(1, 1).Near({0, 0, 0, 255})) << "the background around it";
}

TEST_F(WorldRenderTest, TheNearerMeshCoversTheFartherWhateverTheOrderTheyAreMadeIn) {
    AddCamera("Camera");
    for (const bool nearFirst : {true, false}) {
        SceneObject::Destroy(SceneObject::FindByName("Near"));
        SceneObject::Destroy(SceneObject::FindByName("Far"));
        // Destroyed objects go as the frame ends, so a step is needed before the second round
        // makes cubes of the same names.
        m_Engine.Step(1.0f / 60.0f);
        if (nearFirst) AddCube("Near", {0, 0, 4}, {1, 0, 0, 1});
        AddCube("Far", {0, 0, 8}, {0, 1, 0, 1}, 4.0f);
        if (!nearFirst) AddCube("Near", {0, 0, 4}, {1, 0, 0, 1});
        const TestPicture& picture = Render();
        EXPECT_TRUE(picture.At(kSize / 2, kSize / 2).Near(kRed)) << "near first: " << nearFirst;
        // Row 20 lies above the near cube but still on the far one. The near front face reaches
        // 0.5 up at distance 3.5, a slope of 0.14; the far one reaches 2 up at distance 6, a slope
        // of 0.33.
        EXPECT_TRUE(picture.At(kSize / 2, 20).Near(kGreen)) << "near first: " << nearFirst;
    }
}

TEST_F(WorldRenderTest, TheWeaponCameraDrawsItsLayerOverTheWorld) {
    Camera& world = AddCamera("World");
    // Takes the gun's layer out of the world camera, so that a blue pixel can only come from the
    // weapon camera.
    world.cullingMask &= ~(1u << kWeaponLayer);
    Camera& weapon = AddCamera("Weapon");
    weapon.depth = 1.0f;
    // Keeps the world's colours but forgets its depths. The wall's front is at 1 - 0.75 = 0.25 and
    // the gun's at 3 - 0.25 = 2.75, so with the old depths the gun would lose.
    weapon.clearFlags = CameraClear::DepthOnly;
    weapon.cullingMask = 1u << kWeaponLayer;
    // A wall nearer than the gun: only the gun's own camera, drawing after, can show the gun.
    AddCube("Wall", {0, 0, 1}, {1, 0, 0, 1}, 1.5f);
    AddCube("Gun", {0, 0, 3}, {0, 0, 1, 1}, 0.5f, kWeaponLayer);
    const TestPicture& picture = Render();
    EXPECT_TRUE(picture.At(kSize / 2, kSize / 2).Near(kBlue)) << picture.At(kSize / 2, kSize / 2);
    EXPECT_TRUE(picture.At(kSize / 2, 4).Near(kRed)) << "the wall around the gun";

    // Without its own camera the gun is behind the wall.
    weapon.SetEnabled(false);
    // The world camera now draws the gun's layer too. With the mask left as it was, the gun would
    // be missing for being masked out, and the red pixel would say nothing about depth.
    world.cullingMask = 0xFFFFFFFFu;
    EXPECT_TRUE(Render().At(kSize / 2, kSize / 2).Near(kRed));
}

TEST_F(WorldRenderTest, FogFadesDistantSurfacesToItsColour) {
    AddCamera("Camera");
    AddCube("Far", {0, 0, 40}, {1, 0, 0, 1}, 10.0f);
    const Rgba clear = Render().At(kSize / 2, kSize / 2);
    // The cube's front face is at 40 - 5 = 35. On a linear fade from 5 to 45 that is (35 - 5) / 40
    // = 0.75 fog, which lifts green and blue from 0 to about 191.
    RenderSettings::Fog() = {true, {1, 1, 1, 1}, 5.0f, 45.0f};
    const Rgba fogged = Render().At(kSize / 2, kSize / 2);
    EXPECT_TRUE(clear.Near(kRed)) << clear;
    // At 35 of the fog's 40 units the surface is mostly fog.
    EXPECT_GT(fogged.g, 180) << fogged;
    EXPECT_GT(fogged.b, 180) << fogged;
    // Red is full in both the surface and the white fog, so no mix of the two can lower it.
    EXPECT_EQ(fogged.r, 255) << fogged;
}

TEST_F(WorldRenderTest, TheSkysRotationTurnsItAboutTheVerticalAxis) {
    SpriteFolder sprites;
    sprites.WriteSvg("Textures/Sky", SpriteFolder::RedLeftBlueRight());
    AddCamera("Camera");
    auto sky = Material::Create();
    sky->texture = "Textures/Sky";
    RenderSettings::SetSky(sky);
    // Renders again at each call and returns the pixel by value, so the first result survives the
    // second render.
    auto centre = [this] { return Render().At(kSize / 2, kSize / 2); };
    const Rgba ahead = centre();
    sky->SetFloat("_Rotation", 180.0f);
    const Rgba turned = centre();
    // Looking along +Z sees one half of the wrapped texture; half a turn shows the other.
    EXPECT_TRUE(ahead.Near(kRed) || ahead.Near(kBlue)) << ahead;
    // Each pixel must be clearly one half or the other; the inequality after it then means that
    // the halves have changed places, not that a blend has shifted.
    EXPECT_TRUE(turned.Near(kRed) || turned.Near(kBlue)) << turned;
    EXPECT_NE(ahead.r, turned.r);
}

TEST_F(WorldRenderTest, TheRayThroughAPixelMeetsTheCubeExactlyWhereThePictureShowsIt) {
    Camera& camera = AddCamera("Camera", {1.0f, 2.0f, -3.0f});
    camera.GetNode().LookAt({0.3f, 0.2f, 4.0f});
    AddCube("Cube", {0, 0, 4}, {1, 0, 0, 1}, 2.0f);
    const TestPicture& picture = Render();
    // The cube of size 2 around (0, 0, 4) as a box: one unit to each side of its centre.
    const Vector3 boxMin(-1.0f, -1.0f, 3.0f);
    const Vector3 boxMax(1.0f, 1.0f, 5.0f);
    int mismatches = 0;
    int hits = 0;
    for (int y = 0; y < kSize; y += 3) {
        for (int x = 0; x < kSize; x += 3) {
            // Picture rows count from the top, screen points from the bottom; pixel centres.
            const Ray ray = camera.ScreenPointToRay(Vector2(x + 0.5f, kSize - y - 0.5f));
            // Slab test: each axis gives the distances at which the ray crosses the box's two
            // planes. A negative direction swaps them, so min and max sort them into entry and
            // exit.
            const Vector3 inverse = 1.0f / ray.direction;
            const Vector3 t0 = (boxMin - ray.origin) * inverse;
            const Vector3 t1 = (boxMax - ray.origin) * inverse;
            const Vector3 lo = glm::min(t0, t1);
            const Vector3 hi = glm::max(t0, t1);
            // The ray is inside the box only between its last entry and its first exit. If the
            // entry comes later it misses, and a negative exit means that the box is behind the
            // camera.
            const float enter = std::max({lo.x, lo.y, lo.z});
            const float leave = std::min({hi.x, hi.y, hi.z});
            const bool hit = enter <= leave && leave > 0.0f;
            // A margin of a tenth of a unit keeps pixels on the silhouette out of the count.
            const bool clearHit = hit && leave - enter > 0.1f;
            const bool clearMiss = !hit && enter - leave > 0.1f;
            const bool red = picture.At(x, y).Near(kRed);
            if ((clearHit && !red) || (clearMiss && red)) ++mismatches;
            if (clearHit) {
                ++hits;
                // The way back: projecting the point that was hit must return the pixel centre
                // that the ray started from, in screen coordinates with y upwards. Picture row 3
                // is 64 - 3 - 0.5 = 60.5 there.
                const Vector3 screen = camera.WorldToScreenPoint(ray.GetPoint(enter));
                EXPECT_NEAR(screen.x, x + 0.5f, 0.01f);
                EXPECT_NEAR(screen.y, kSize - y - 0.5f, 0.01f);
            }
        }
    }
    // Keeps the test from passing on nothing: of the 22 by 22 rays, enough must really hit the
    // cube.
    EXPECT_GT(hits, 20);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(WorldRenderTest, SaturationZeroMakesThePictureGrey) {
    Camera& camera = AddCamera("Camera");
    AddCube("Red", {-1, 0, 5}, {1, 0, 0, 1});
    AddCube("Green", {1, 0, 5}, {0, 1, 0, 1});
    ColorCorrection& correction = camera.GetSceneObject().AddComponent<ColorCorrection>();
    // Counts pixels whose channels differ by more than 8, which leaves room for rounding in a
    // grey.
    auto coloured = [](const TestPicture& picture) {
        return picture.Find([](const Rgba& c) { return std::abs(c.r - c.g) > 8 || std::abs(c.g - c.b) > 8; })
            .count;
    };
    // Full saturation first, to show that the count does find the cubes before it is expected to
    // be 0.
    correction.saturation = 1.0f;
    EXPECT_GT(coloured(Render()), 100);
    correction.saturation = 0.0f;
    const TestPicture& grey = Render();
    EXPECT_EQ(coloured(grey), 0);
    EXPECT_GT(grey.Ink({0, 0, 0, 255}).count, 100) << "the cubes are still there, in grey";
}

TEST_F(WorldRenderTest, TheSnowStormDrivesFlakesOverThePictureWhileOn) {
    Camera& camera = AddCamera("Camera");
    SnowStorm& snow = camera.GetSceneObject().AddComponent<SnowStorm>();
    snow.density = 1.0f;
    auto flakes = [](const TestPicture& picture) {
        // There are no meshes and the background is black, so a pixel bright in all three channels
        // can only be a flake.
        return picture.Find([](const Rgba& c) { return c.r > 128 && c.g > 128 && c.b > 128; }).count;
    };
    EXPECT_GT(flakes(Render()), 10);
    snow.SetEnabled(false);
    EXPECT_EQ(flakes(Render()), 0);
}

}  // namespace
}  // namespace engine::test
