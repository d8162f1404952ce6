/*
 * Casts rays through small scenes of box, sphere, capsule and mesh colliders and checks what they
 * strike, how far away, and in what order. A test places objects through the fixture's helper or
 * SceneObject itself, then asks the static Physics queries at once, without stepping the engine. A
 * step is run only after an object is destroyed, before the next ray or the next target. Expected
 * distances follow from the geometry: the position of a shape along the ray less its extent
 * towards the start.
 */
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <functional>
#include <glm/gtx/string_cast.hpp>
#include <memory>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {
namespace {

// Tolerance for distances and points, in world units; the tilted ground and the normals use their
// own.
constexpr float kNear = 1e-3f;
const Vector3 kForward(0, 0, 1);

// GoogleTest builds a new fixture for each test, so each gets its own Engine, which exists before
// the test body places its first object and outlives the body.
class RayCastTest : public ::testing::Test {
protected:
    // Position and layer are set before the collider is added. The collider keeps its default size
    // unless the caller changes it through the returned reference; its object can be reached from
    // there with GetSceneObject.
    template <class T>
    T& Place(const char* name, const Vector3& position, int layer = Layers::kDefault) {
        SceneObject& object = SceneObject::Create(name);
        object.GetNode().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<T>();
    }

    // A wall of two triangles across the z = 0 plane, 4 wide, from y = -1 to y = 2.
    static std::shared_ptr<const CollisionMesh> Wall() {
        auto mesh = std::make_shared<CollisionMesh>();
        mesh->m_Vertices = {{-2, -1, 0}, {2, -1, 0}, {2, 2, 0}, {-2, 2, 0}};
        // The triangles share the diagonal from (-2, -1) to (2, 2), which passes x = 0 at y = 0.5.
        // A ray at y = 0 therefore tests the first triangle and one at y = 1.5 the second.
        mesh->m_Indices = {0, 1, 2, 0, 2, 3};
        return mesh;
    }

    Engine m_Engine;
};

TEST_F(RayCastTest, EveryShapeReportsPointNormalDistanceAndObject) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add;
        float distance;
    };
    // The ray starts at z = 0 and the target stands at z = 10, so the distance is 10 less the
    // shape's reach towards the start: the box 2 wide gives 10 - 1 = 9, the sphere 10 - 1.5 = 8.5.
    // The mesh is flat and gives the full 10.
    const Case cases[] = {
        {"box 2 wide",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>().SetSize({2, 2, 2});
         },
         9.0f},
        {"box scaled by its object",
         [](SceneObject& o) {
             // The collider keeps its default size of 1, and the object's scale makes it 3 wide:
             // 10 - 1.5 = 8.5.
             o.GetNode().SetLocalScale({3, 3, 3});
             o.AddComponent<BoxCollider>();
         },
         8.5f},
        {"box moved by its centre",
         [](SceneObject& o) {
             auto& box = o.AddComponent<BoxCollider>();
             box.SetSize({2, 2, 2});
             // The centre is an offset from the object: the box's middle lies at z = 8 and its
             // front at 7.
             box.SetCenter({0, 0, -2});
         },
         7.0f},
        {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.5f); }, 8.5f},
        {"upright capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>().SetRadius(0.25f); },
         9.75f},
        {"capsule along the ray",
         [](SceneObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             // Direction 2 lays the capsule along z. Its height includes the round ends, so a
             // height of 4 reaches 2 from the centre and the hit is at 8.
             capsule.SetDirection(2);
             capsule.SetHeight(4.0f);
         },
         8.0f},
        {"mesh", [](SceneObject& o) { o.AddComponent<MeshCollider>().SetMesh(Wall()); }, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& target = SceneObject::Create("Target");
        target.GetNode().SetPosition({0, 0, 10});
        c.add(target);
        const auto hit = Physics::RayCast({0, 0, 0}, kForward, 50.0f);
        // A missing result ends the whole test here, since the lines below read through the
        // optional; the trace above names the shape that failed.
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->m_Distance, c.distance, kNear);
        EXPECT_NEAR(hit->m_Point.z, c.distance, kNear);
        EXPECT_NEAR(hit->m_Point.y, 0.0f, kNear);
        // The normal points back at the ray's start, also for the mesh, whose corner order taken
        // counter-clockwise would give +z.
        EXPECT_NEAR(hit->m_Normal.z, -1.0f, 0.01f);
        EXPECT_EQ(hit->m_Object.Get(), &target);
        EXPECT_EQ(hit->m_Collider.Get(), target.GetComponent<Collider>());
        SceneObject::Destroy(&target);
        // The next case puts its target in the same place, so this one must be gone first. A step
        // follows Destroy before the scene is used again, as in the test of destroyed colliders.
        m_Engine.StepFixed();
    }
}

// The objects are created out of order of distance, so a result in order of creation would fail.
// The box at x = 3 reaches only to x = 2.5 and stays out of both results.
TEST_F(RayCastTest, NearestHitFirstAndAllHitsInOrder) {
    Place<SphereCollider>("Far", {0, 0, 20});
    Place<BoxCollider>("Near", {0, 0, 5});
    Place<BoxCollider>("Middle", {0, 0, 12});
    Place<BoxCollider>("Beside", {3, 0, 8});

    // The direction has length 2, yet the distance is still 4.5 world units and not 2.25: the
    // length of the direction does not scale the result.
    const auto nearest = Physics::RayCast({0, 0, 0}, {0, 0, 2}, 100.0f);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->m_Object->Name(), "Near");
    EXPECT_NEAR(nearest->m_Distance, 4.5f, kNear);

    const auto all = Physics::RayCastAll({0, 0, 0}, kForward, 100.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].m_Object->Name(), "Near");
    EXPECT_EQ(all[1].m_Object->Name(), "Middle");
    EXPECT_EQ(all[2].m_Object->Name(), "Far");
    EXPECT_NEAR(all[2].m_Distance, 19.5f, kNear);

    // The last argument limits the reach. A zero direction, which can't be normalized, gives an
    // empty result instead of an error.
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, kForward, 4.0f)) << "the nearest box starts at 4.5";
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "no direction, no hit";
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, -kForward, 100.0f));
}

TEST_F(RayCastTest, LayerMasksChooseWhatTheRaySees) {
    Place<BoxCollider>("Crate", {0, 0, 5}, Layers::kMap);
    Place<CapsuleCollider>("Soldier", {0, 0, 10}, Layers::kEnemy);

    // The crate stands in front of the soldier, so the object that is hit shows which layers the
    // mask let through. The soldier is reached only when the crate's layer is left out, and null
    // means that neither may be hit.
    const struct {
        LayerMask mask;
        const char* expected;
    } cases[] = {
        {LayerMask::Everything(), "Crate"},
        {LayerMask::GetMask({"Enemy"}), "Soldier"},
        {LayerMask::GetMask({"Map", "Enemy"}), "Crate"},
        {LayerMask::GetMask({"Player", "UI"}), nullptr},
        {~LayerMask::GetMask({"Map"}), "Soldier"},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::RayCast({0, 0, 0}, kForward, 100.0f, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask.Bits();
            continue;
        }
        ASSERT_TRUE(hit) << c.mask.Bits();
        EXPECT_EQ(hit->m_Object->Name(), c.expected) << c.mask.Bits();
    }

    // The object's layer at the time of the ray counts.
    SceneObject::FindByName("Crate")->SetLayer(Layers::kPlayer);
    // The crate is now on the Player layer, which this mask lacks, so the ray passes through it to
    // the soldier. The same mask gave the crate in the table above.
    const auto hit = Physics::RayCast({0, 0, 0}, kForward, 100.0f, LayerMask::GetMask({"Map", "Enemy"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->m_Object->Name(), "Soldier");
}

TEST_F(RayCastTest, LayerNamesAndNumbers) {
    for (const char* name : {"Default", "Player", "Enemy", "Map", "UI"}) {
        const int layer = Layers::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(Layers::LayerToName(layer), name);
        EXPECT_EQ(LayerMask::GetMask({name}), LayerMask::Of(layer));
    }
    // Unknown input gets an answer instead of a failure: -1 for a name, an empty string for a
    // number. GetMask skips a name it doesn't know, so the mask here holds Enemy's bit alone.
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Nowhere", "Enemy"}), LayerMask::Of(Layers::kEnemy));
    EXPECT_EQ(Layers::LayerToName(32), "");
}

// Rays are cast straight after each change, with no engine step between, so a query has to see the
// current position, parent, turn and size.
TEST_F(RayCastTest, CollidersFollowTheirObjectsWithinTheFrame) {
    BoxCollider& box = Place<BoxCollider>("Mover", {0, 0, 10});
    SceneObject& mover = box.GetSceneObject();
    ASSERT_TRUE(Physics::RayCast({0, 0, 0}, kForward, 100.0f));

    mover.GetNode().SetPosition({5, 0, 10});
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, kForward, 100.0f)) << "moved out of the ray";
    const auto moved = Physics::RayCast({5, 0, 0}, kForward, 100.0f);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->m_Distance, 9.5f, kNear);

    // A child collider follows its parent's move and turn.
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& arm = SceneObject::Create("Arm", &parent.GetNode());
    arm.GetNode().SetLocalPosition({0, 0, 4});
    arm.AddComponent<SphereCollider>();
    parent.GetNode().SetPosition({0, 10, 0});
    parent.GetNode().SetEulerAngles({0, 90, 0});  // local +Z now points along world +X
    // Turned by 90 degrees, the arm's local (0, 0, 4) becomes (4, 0, 0), which puts it at (4, 10,
    // 0). This ray at x = 0 misses it; the check allows a hit on something else.
    const auto child = Physics::RayCast({0, 10, -5}, kForward, 100.0f);
    EXPECT_FALSE(child && child->m_Object.Get() == &arm) << "the arm swung away from the z axis";
    const auto swung = Physics::RayCast({4, 10, -5}, kForward, 100.0f);
    ASSERT_TRUE(swung);
    EXPECT_EQ(swung->m_Object.Get(), &arm);
    // The ray starts at z = -5 and the sphere of default radius 0.5 is centred on z = 0, so 5 -
    // 0.5 = 4.5.
    EXPECT_NEAR(swung->m_Distance, 4.5f, kNear);

    // A bigger box is hit earlier.
    box.SetSize({4, 4, 4});
    const auto grown = Physics::RayCast({5, 0, 0}, kForward, 100.0f);
    ASSERT_TRUE(grown);
    // Half of the new size is 2, so the front face moves from 9.5 to 10 - 2 = 8.
    EXPECT_NEAR(grown->m_Distance, 8.0f, kNear);
}

// Three ways to take a collider out of the queries. Activity and the enabled flag work at once and
// can be undone; destruction is checked after a step.
TEST_F(RayCastTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    BoxCollider& box = Place<BoxCollider>("Box", {0, 0, 10});
    SceneObject& object = box.GetSceneObject();
    object.SetActive(false);
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, kForward, 100.0f));
    object.SetActive(true);
    EXPECT_TRUE(Physics::RayCast({0, 0, 0}, kForward, 100.0f));
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, kForward, 100.0f));
    box.SetEnabled(true);
    SceneObject::Destroy(&object);
    m_Engine.StepFixed();
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, kForward, 100.0f));
}

TEST_F(RayCastTest, TriangleMeshWallBlocksTheLineBetweenTwoPoints) {
    MeshCollider& wall = Place<MeshCollider>("Wall", {0, 0, 5}, Layers::kMap);
    wall.SetMesh(Wall());
    // At the wall's z = 5, halfway along, the line to besideWall is at x = 3, past the edge at 2,
    // and the line to aboveWall is at y = 3.25, over the top at 2.
    const Vector3 eye(0, 1.5f, 0), behindWall(0, 1.5f, 10), besideWall(6, 1.5f, 10), aboveWall(0, 5, 10);
    // The line of sight is a ray whose reach is the distance between the points, so a wall beyond
    // the target does not count. The direction is passed unnormalized.
    auto blocked = [](const Vector3& from, const Vector3& to) {
        return Physics::RayCast(from, to - from, glm::length(to - from), LayerMask::GetMask({"Map"}))
            .has_value();
    };
    EXPECT_TRUE(blocked(eye, behindWall));
    EXPECT_TRUE(blocked(behindWall, eye)) << "walls block from both sides";
    EXPECT_FALSE(blocked(eye, besideWall));
    EXPECT_FALSE(blocked(eye, aboveWall));
    EXPECT_FALSE(blocked(eye, {0, 1.5f, 4.9f})) << "the target stands in front of the wall";

    const auto fromBehind = Physics::RayCast(behindWall, eye - behindWall, 100.0f);
    ASSERT_TRUE(fromBehind);
    EXPECT_NEAR(fromBehind->m_Normal.z, 1.0f, 1e-4f) << "the normal faces the ray";
    EXPECT_NEAR(fromBehind->m_Point.z, 5.0f, kNear);

    // A scaled wall is taller.
    wall.GetNode().SetLocalScale({1, 2, 1});
    // Scaling y by 2 lifts the top edge from 2 to 4, above the 3.25 at which the line crosses the
    // wall.
    EXPECT_TRUE(blocked(eye, aboveWall));
}

TEST_F(RayCastTest, LongRaysOverAGroundMeshFindItsNearestPointAndWhatStandsBefore) {
    // A floor of 200 x 200 units, two triangles, tilted a little so a level ray meets it far off.
    MeshCollider& ground = Place<MeshCollider>("Ground", {0, 0, 0}, Layers::kMap);
    auto mesh = std::make_shared<CollisionMesh>();
    // Height is z / 100 for any x, so the floor passes through y = 0 at the origin and the eye is
    // 0.5 above it.
    mesh->m_Vertices = {{-100, -1, -100}, {100, -1, -100}, {100, 1, 100}, {-100, 1, 100}};
    mesh->m_Indices = {0, 1, 2, 0, 2, 3};
    ground.SetMesh(mesh);
    const LayerMask mask = LayerMask::GetMask({"Map", "Enemy"});
    // The ground rises 1 in 100 along +z: from height 0.5 a level ray meets it at z = 50.
    const Vector3 eye(0, 0.5f, 0);
    // A level ray along x keeps its height of 0.5 over the floor and leaves past the edge at x =
    // 100 without a hit.
    const struct {
        Vector3 direction;
        float distance;  // 0: no hit
    } cases[] = {
        {{0, 0, 1}, 50.0f}, {{0, 0, -1}, 0.0f},  // the ground falls away
        {{0, -1, 0}, 0.5f}, {{0, 1, 0}, 0.0f},
        {{1, 0, 0}, 0.0f},  // along the ground's slope, above it all the way
    };
    for (const auto& c : cases) {
        const auto hit = Physics::RayCast(eye, c.direction, 500.0f, mask);
        ASSERT_EQ(hit.has_value(), c.distance > 0.0f) << glm::to_string(c.direction);
        if (hit) {
            // The ray meets the floor at a slope of 1 in 100, so an error in height grows a
            // hundredfold in distance; the tolerance is therefore wider than kNear.
            EXPECT_NEAR(hit->m_Distance, c.distance, 1e-2f) << glm::to_string(c.direction);
        }
    }
    EXPECT_FALSE(Physics::RayCast(eye, {0, 0, 1}, 49.0f, mask)) << "the ground is beyond the ray's reach";

    // An enemy before the ground is hit first; one behind it is not.
    Place<BoxCollider>("Before", {0, 0.5f, 30}, Layers::kEnemy);
    const auto before = Physics::RayCast(eye, {0, 0, 1}, 500.0f, mask);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->m_Object->Name(), "Before");
    EXPECT_NEAR(before->m_Distance, 29.5f, kNear);
    Place<BoxCollider>("Behind", {3, 0.5f, 60}, Layers::kEnemy);
    // Starting at x = 3 avoids the first enemy, which spans x from -0.5 to 0.5. The floor is met
    // at z = 50, before the second enemy's front at 59.5.
    const auto behind = Physics::RayCast(eye + Vector3(3, 0, 0), {0, 0, 1}, 500.0f, mask);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->m_Object->Name(), "Ground");
    const auto groundOnly = Physics::RayCast(eye, {0, 0, 1}, 500.0f, LayerMask::GetMask({"Map"}));
    ASSERT_TRUE(groundOnly);
    EXPECT_EQ(groundOnly->m_Object->Name(), "Ground") << "the mask leaves the enemy out";
    EXPECT_NEAR(groundOnly->m_Distance, 50.0f, 1e-2f);
}

TEST_F(RayCastTest, CollidersFromTemplates) {
    TestAssetFolder assets;
    assets.WriteTemplate("Enemy", R"({
      "name": "Enemy", "layer": "Enemy", "position": [0, 0, 10],
      "components": [ { "type": "CapsuleCollider", "m_Radius": 0.4, "m_Height": 1.8, "m_Center": [0, 0.9, 0] } ],
      "children": [ { "name": "Head", "position": [0, 2, 0],
                      "components": [ { "type": "SphereCollider", "m_Radius": 0.2 } ] },
                    { "name": "Shield", "position": [0, 1, -1],
                      "components": [ { "type": "BoxCollider", "m_Size": [1, 1, 0.1] } ] } ]
    })");
    Instantiate(*Resources::RequireTemplate("Enemy"));

    // The capsule spans y = 0 to 1.8, and its straight part runs from 0.4 to 1.4. At y = 0.5 the
    // ray meets that part, so the distance is 10 - 0.4 = 9.6.
    const auto body = Physics::RayCast({0, 0.5f, 0}, kForward, 100.0f, LayerMask::GetMask({"Enemy"}));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->m_Object->Name(), "Enemy");
    EXPECT_NEAR(body->m_Distance, 9.6f, kNear);
    const auto head = Physics::RayCast({0, 2, 0}, kForward, 100.0f);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->m_Object->Name(), "Head");
    EXPECT_NEAR(head->m_Distance, 9.8f, kNear);
    // The child's position is relative to its parent, so the shield stands at z = 9, in front of
    // the body the same ray would meet at 9.6.
    const auto shield = Physics::RayCast({0, 1, 0}, kForward, 100.0f);
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->m_Object->Name(), "Shield");

    // A template is stricter than GetMask: an unknown layer name makes the load fail with a
    // message that quotes the name.
    assets.WriteTemplate("Broken", R"({ "name": "Broken", "layer": "Nowhere" })");
    const auto broken = Resources::LoadTemplate("Broken");
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("no layer is named \"Nowhere\""), std::string::npos) << broken.Error();
}

}  // namespace
}  // namespace engine::test
