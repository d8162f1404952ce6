/*
 * Checks the conversions between world and screen, the rays through screen points, and the choice
 * and order of cameras. The screen size is global state that the fixture sets to 540 x 960, and
 * the expected pixels and aspect rely on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"

namespace engine::test {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // The size is static and would leak into other tests, so the destructor puts the defaults
    // back.
    CameraTest() { Screen::SetSize(540, 960); }
    ~CameraTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // The camera is off the origin and turned about all three axes, so swapped axes or a wrong
    // order of rotation would show in the results.
    Camera& AddCamera(const char* name) {
        SceneObject& object = SceneObject::Create(name);
        object.GetNode().SetPosition({2, 3, -6});
        object.GetNode().SetEulerAngles({15, -30, 5});
        return object.AddComponent<Camera>();
    }

    Engine m_Engine;
};

TEST_F(CameraTest, WorldToScreenToWorldAndTheRayRoundTrip) {
    struct Case {
        const char* name;
        CameraProjection projection;
        ViewportRect viewport;
    };
    // The viewport is given in fractions of the screen: the right half starts at pixel 270 and is
    // 270 wide.
    const Case cases[] = {
        {"perspective", CameraProjection::Perspective, {}},
        {"orthographic", CameraProjection::Orthographic, {}},
        {"perspective in the right half", CameraProjection::Perspective, {0.5f, 0.0f, 0.5f, 1.0f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 4}, {-3, 5, 10}};
    for (const Case& c : cases) {
        Camera& camera = AddCamera(c.name);
        camera.projection = c.projection;
        camera.viewport = c.viewport;
        for (const Vector3& point : points) {
            const Vector3 screen = camera.WorldToScreenPoint(point);
            // The way back works because the screen point's z carries the depth; x and y alone
            // would only fix a line.
            const Vector3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_LT(glm::distance(back, point), 1e-3f) << c.name;
            const Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // The ray passes through the point, in front of its origin.
            const float along = glm::dot(point - ray.origin, ray.direction);
            EXPECT_GT(along, 0.0f) << c.name;
            EXPECT_LT(glm::distance(ray.GetPoint(along), point), 1e-3f) << c.name;
        }
    }
}

TEST_F(CameraTest, TheScreenCentreLooksAlongTheCamerasForward) {
    Camera& camera = AddCamera("Camera");
    // Half of 540 x 960 in each direction.
    const Ray ray = camera.ScreenPointToRay(Vector2(270, 480));
    EXPECT_LT(glm::distance(ray.direction, camera.GetNode().Forward()), 1e-5f);
    // Rays start on the near plane, not at the camera; on the centre line the two are exactly
    // nearClipPlane apart.
    EXPECT_NEAR(glm::distance(ray.origin, camera.GetNode().Position()), camera.nearClipPlane, 1e-4f);
    const Vector4 rect = camera.PixelRect();
    EXPECT_EQ(rect, Vector4(0, 0, 540, 960));
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
}

TEST_F(CameraTest, CamerasDrawByDepthAndTheMainOneIsTagged) {
    Camera& late = AddCamera("Weapon");
    late.depth = 2.0f;
    // This camera keeps the default depth, which sorts before 1. The cameras are added in an order
    // other than the expected one, so order of creation can't pass.
    Camera& first = AddCamera("Main");
    first.GetSceneObject().SetTag("MainCamera");
    Camera& second = AddCamera("Other");
    second.depth = 1.0f;
    EXPECT_EQ(Camera::DrawOrder(), (std::vector<Camera*>{&first, &second, &late}));
    EXPECT_EQ(Camera::Main(), &first);
    first.GetSceneObject().SetActive(false);
    // With the tagged camera inactive the result is null; no other camera takes its place.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::DrawOrder(), (std::vector<Camera*>{&second, &late}));
}

}  // namespace
}  // namespace engine::test
