/*
 * Loads the battle's maps, enemy bodies and player rig into a real engine and checks their
 * geometry and animation against the config tables. The map tests join the level and wave tables
 * into a list of paths per map, place each map, read its path points and cast rays against its
 * walls. The body test shoots at each enemy and then drives its animator through a chain of
 * states. The gun test hangs one gun after another on the rig. In each case an Engine is created
 * before anything is placed and is stepped once before the first ray or check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Engine.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/GunHoldPose.h"
#include "game/config/CSLevelData.h"
#include "game/config/GunData.h"
#include "game/config/LevelConfigData.h"

// The battle content (tools/battle) against the tables and the rules the battle relies on:
// every level's paths on its map, walks that go through no wall, enemies the player can see
// from its spot, bodies whose heads are where headshots are counted, guns whose muzzles are
// where the rig shoots from.
namespace armory {
namespace {

using engine::Vector3;

constexpr float kEyeHeight = 1.6f;    // the rig's camera above the player's feet
constexpr float kChestHeight = 1.1f;  // an enemy's chest above its feet
constexpr float kWalkHeight = 1.0f;   // walks are tested this far above the ground
constexpr float kTurnLimit = 120.0f;  // the player's turn either way from its spot's facing
constexpr float kAimLimit = 48.0f;    // and its aim up or down
constexpr float kHeadLine = 1.2f;     // above this (in the body's own space) a hit is a headshot

// Two ids name scene files and the rest name templates: "003" becomes "Maps/Map003". PlaceMap
// tells the two kinds apart by the "Maps/" prefix, so it has to stay on template names only.
std::string MapOf(const std::string& mapId) {
    if (mapId == "006") return "MapBase";
    if (mapId == "007") return "MapShip";
    return "Maps/Map" + mapId;
}

// The returned object belongs to the engine alive at the time, so callers keep that Engine in
// scope for as long as they use the map.
engine::SceneObject& PlaceMap(const std::string& map) {
    if (map.rfind("Maps/", 0) == 0) return engine::Instantiate(*engine::Resources::RequireTemplate(map));
    auto scene = engine::SceneFiles::Load(map);
    EXPECT_TRUE(scene) << scene.Error();
    return engine::Instantiate(scene.Value());
}

// path id -> its points in order, read from "MapPathPoint" as the timeline reads it.
struct MapPaths {
    std::map<int, std::vector<Vector3>> paths;
    // Faults are collected rather than asserted, so the caller can put the map's name in front of
    // them.
    std::vector<std::string> faults;
};

// Reads in two passes: the children are first filed by path and point number, then each path is
// copied out in order while gaps are looked for. The order of the children in the map therefore
// does not matter.
MapPaths ReadPaths(engine::SceneObject& map) {
    MapPaths result;
    engine::SceneObject* root = map.FindChild("MapPathPoint");
    if (!root) {
        result.faults.push_back("no MapPathPoint");
        return result;
    }
    // Keyed by number so that point 10 follows point 9; sorted as text, "1_10" would come before
    // "1_2".
    std::map<int, std::map<int, Vector3>> numbered;
    std::set<std::string> names;
    for (int i = 0; i < root->GetNode().ChildCount(); ++i) {
        const engine::Node* child = root->GetNode().Child(i);
        const std::string& name = child->Owner().Name();
        int path = 0, n = 0;
        char tail = 0;
        // The trailing %c catches leftovers: "12_3" fills two values and passes, while "12_3a"
        // fills three and is a fault. Point numbers start at 1.
        if (std::sscanf(name.c_str(), "%d_%d%c", &path, &n, &tail) != 2 || n < 1)
            result.faults.push_back("a point named \"" + name + "\"");
        // A repeated name would overwrite the earlier point in the table below and leave no gap to
        // notice, so it is caught here.
        if (!names.insert(name).second) result.faults.push_back("two points named \"" + name + "\"");
        numbered[path][n] = child->Position();
    }
    for (const auto& [path, points] : numbered) {
        int expected = 1;
        for (const auto& [n, at] : points) {
            // For points 1, 2 and 4 the fault at 4 is "skips point 3", and counting goes on from
            // 5. A gap is reported once, however wide it is.
            if (n != expected)
                result.faults.push_back("path " + std::to_string(path) + " skips point " +
                                        std::to_string(expected));
            expected = n + 1;
            result.paths[path].push_back(at);
        }
    }
    return result;
}

// True when something on the Map layer lies between the two points. The ray is only as long as the
// distance, so a wall behind the target does not count, and enemies or guns never block.
bool Blocked(const Vector3& from, const Vector3& to, std::string* what = nullptr) {
    const Vector3 d = to - from;
    const float length = glm::length(d);
    // Points that coincide have no direction, and dividing by the length would give an invalid
    // ray.
    if (length < 1e-4f) return false;
    const auto hit = engine::Physics::RayCast(from, d / length, length, engine::LayerMask::GetMask({"Map"}));
    // The name is written only on a hit; otherwise the caller's string stays as it was.
    if (hit && what) *what = hit->m_Object ? hit->m_Object->Name() : "?";
    return hit.has_value();
}

std::string Where(const Vector3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

// GoogleTest builds a new fixture for each test, so the tables are read afresh every time.
// TearDown runs after the test body has returned, when the engines local to it are already gone,
// and only then is the model cache emptied.
class BattleContentTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ModelLibrary::ClearCache(); }

    const LevelConfigData m_Levels{"LevelConfigData.txt"};
    const CSLevelData m_Waves{"CSLevelData.txt"};
};

// map -> path ids its levels use; spot s fights the paths 10 s + j.
std::map<std::string, std::set<int>> PathsByMap(const LevelConfigData& levels, const CSLevelData& waves) {
    // The wave table knows levels and the level table knows maps, so this lookup joins them.
    // Levels are numbered from 10001: n = 1 gives "10001".
    std::map<std::string, std::string> mapOfLevel;
    for (int n = 1; n <= levels.GetDataNum(); ++n) {
        const std::string id = std::to_string(10000 + n);
        mapOfLevel[id] = MapOf(levels.GetMapID(id));
    }
    std::map<std::string, std::set<int>> used;
    for (int k = 1; k <= waves.GetDataNum(); ++k) {
        const std::string key = std::to_string(k);
        // A wave that names a level outside that range makes at() throw, which fails the test.
        // Several levels on one map share a set, so a path used twice is listed once.
        used[mapOfLevel.at(waves.GetLevelID(key))].insert(waves.GetPathID(key));
    }
    return used;
}

TEST_F(BattleContentTest, EveryLevelFindsItsPathsOnItsMapAndEveryWalkIsClear) {
    const auto used = PathsByMap(m_Levels, m_Waves);
    ASSERT_EQ(used.size(), 7u) << "the five map templates and the two scene maps";
    for (const auto& [mapName, pathIds] : used) {
        // Declared inside the loop, so each map gets an engine of its own and is tested without
        // the walls of the one before.
        engine::Engine engine;
        engine::SceneObject& map = PlaceMap(mapName);
        engine.StepFixed();
        const MapPaths read = ReadPaths(map);
        for (const std::string& fault : read.faults) ADD_FAILURE() << mapName << ": " << fault;
        for (int id : pathIds) EXPECT_TRUE(read.paths.contains(id)) << mapName << " has no path " << id;
        // Goes over all paths found on the map, not only those the tables use. A path with a
        // single point has no walk and is passed over.
        for (const auto& [id, points] : read.paths)
            for (std::size_t i = 1; i < points.size(); ++i) {
                std::string what;
                const Vector3 up(0.0f, kWalkHeight, 0.0f);
                // Both ends are raised by the same amount, so the ray runs parallel to the walk
                // and clears low bumps in the ground. In the message i is the starting point's
                // number, as points count from 1 while the vector counts from 0.
                EXPECT_FALSE(Blocked(points[i - 1] + up, points[i] + up, &what))
                    << mapName << ": path " << id << " from point " << i << " " << Where(points[i - 1])
                    << " to " << Where(points[i]) << " runs into " << what;
            }
    }
}

TEST_F(BattleContentTest, FromEverySpotTheEnemiesStandInReachOfTheAimAndInSight) {
    for (const auto& [mapName, pathIds] : PathsByMap(m_Levels, m_Waves)) {
        engine::Engine engine;
        engine::SceneObject& map = PlaceMap(mapName);
        engine.StepFixed();
        const auto paths = ReadPaths(map).paths;
        // Spots are paths 1 to 3, and a map may have fewer. The paths of spot 2 are 21 to 26, and
        // those that are absent are skipped too.
        for (int spot = 1; spot <= 3; ++spot) {
            if (!paths.contains(spot)) continue;
            // Placed on spot 1 the player keeps the rig's facing (+Z); after a walk it faces
            // along the walk's last step.
            const auto& walk = paths.at(spot);
            const Vector3 at = walk.back();
            Vector3 facing(0.0f, 0.0f, 1.0f);
            // Needs the last two points to differ, since a step of zero length has no direction to
            // face.
            if (walk.size() >= 2) facing = glm::normalize(walk.back() - walk[walk.size() - 2]);
            const Vector3 eye = at + Vector3(0.0f, kEyeHeight, 0.0f);
            for (int j = 1; j <= 6; ++j) {
                const int id = 10 * spot + j;
                if (!paths.contains(id)) continue;
                const Vector3 chest = paths.at(id).back() + Vector3(0.0f, kChestHeight, 0.0f);
                const Vector3 to = chest - eye;
                // The signed angle on the ground between facing and enemy, from cross and dot
                // product with heights left out. Facing +Z with the enemy 5 to +X and 5 ahead, it
                // is atan2(-5, 5) = -45 degrees. The full range up to 180 is kept, so an enemy
                // behind the player exceeds the limit.
                const float turn = glm::degrees(
                    std::atan2(facing.x * to.z - facing.z * to.x,
                               glm::dot(Vector3(facing.x, 0, facing.z), Vector3(to.x, 0, to.z))));
                // On level ground at 10 units the chest is 1.1 - 1.6 = -0.5 from the eye, which
                // gives about -2.9 degrees.
                const float aim = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
                EXPECT_LE(std::abs(turn), kTurnLimit) << mapName << " path " << id;
                EXPECT_LE(std::abs(aim), kAimLimit) << mapName << " path " << id;
                std::string what;
                EXPECT_FALSE(Blocked(eye, chest, &what))
                    << mapName << ": from spot " << spot << " the enemy of path " << id << " at "
                    << Where(paths.at(id).back()) << " is hidden by " << what;
            }
        }
    }
}

TEST_F(BattleContentTest, BodiesAreHitInTheHeadAboveTheHeadLineAndPlayEveryState) {
    const std::vector<std::string> bodies = {"Enemy1",     "Enemy2",     "Enemy_1001",
                                             "Enemy_1002", "Enemy_1003", "Enemy_1004",
                                             "Enemy_1005", "Enemy_1006", "Enemy_1007"};
    const auto enemyMask = engine::LayerMask::GetMask({"Enemy"});
    for (const std::string& name : bodies) {
        SCOPED_TRACE(name);
        engine::Engine engine;
        engine::SceneObject& body =
            engine::Instantiate(*engine::Resources::RequireTemplate("Prefabs/Battle/" + name));
        // Straight ahead of the shots below, which start at x = 0, z = 0 and travel along +Z for
        // up to 20 units.
        body.GetNode().SetPosition({0.0f, 0.0f, 5.0f});
        engine.StepFixed();
        EXPECT_EQ(body.Tag(), "TAG_ENEMY");
        EXPECT_NE(body.FindChild("PosList/ShootPoint"), nullptr);
        // Bodies may differ in size, so shot heights are given in the body's own units and scaled
        // on the way out: 1.36 on a body scaled by 1.1 starts at about 1.5.
        const float scale = body.GetNode().LocalScale().y;

        // Rays from the player's side at head and chest height of this body.
        const struct {
            float localHeight;
            bool head;
        } shots[] = {{1.36f, true}, {1.45f, true}, {0.9f, false}, {0.5f, false}, {1.15f, false}};
        for (const auto& shot : shots) {
            const auto hit = engine::Physics::RayCast({0.0f, shot.localHeight * scale, 0.0f},
                                                      {0.0f, 0.0f, 1.0f}, 20.0f, enemyMask);
            ASSERT_TRUE(hit) << "a shot at height " << shot.localHeight << " misses";
            // The hit is brought back into the body's space, because kHeadLine is measured there
            // and not in the scaled world.
            const Vector3 local = body.GetNode().InverseTransformPoint(hit->m_Point);
            EXPECT_EQ(local.y > kHeadLine, shot.head) << "a shot at height " << shot.localHeight << " hits "
                                                      << hit->m_Object->Name() << " at " << local.y;
            EXPECT_EQ(hit->m_Object->Tag(), "TAG_ENEMY");
        }

        auto* animator = body.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        auto run = [&](float seconds) {
            // Counts 60 fixed steps to the second, so run(1.5f) makes 90 of them.
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.StepFixed();
        };
        // The order matters, as one animator goes through the whole list and each step starts from
        // the state the one before left. HeadDead comes last because the body is expected to stay
        // in it.
        const struct {
            const char* trigger;
            bool squat;
            const char* state;
        } steps[] = {{"Move", false, "Move"},        {"Jump", false, "Jump"},     {"Flip", false, "Flip"},
                     {nullptr, true, "SquatMove"},   {"Idle", true, "Squat"},     {"Idle", false, "Idle"},
                     {"Hit", false, "Hit"},          {"Reload", false, "Reload"}, {"Shoot", false, "Shoot"},
                     {"HeadDead", false, "HeadDead"}};
        for (const auto& step : steps) {
            // SquatMove has no trigger of its own: the body is first set moving, and the Squat
            // flag is then raised during the move.
            if (std::string(step.state) == "SquatMove") {
                animator->SetTrigger("Move");
                run(0.3f);
            }
            animator->SetBool("Squat", step.squat);
            if (step.trigger) animator->SetTrigger(step.trigger);
            // A short run lets the change of state happen and is brief enough to catch it in that
            // state; the longer run after the check lets the state play on before the next
            // trigger.
            run(0.1f);
            EXPECT_EQ(animator->CurrentStateName(), step.state)
                << "after " << (step.trigger ? step.trigger : "Squat");
            run(1.5f);
        }
        EXPECT_EQ(animator->CurrentStateName(), "HeadDead") << "the dead stay down";
        engine.StepFixed();
    }
}

TEST_F(BattleContentTest, GunsSitWhereTheRigShootsFromAndHaveTheirClips) {
    const GunData guns("GunData.txt");
    engine::Engine engine;
    engine::SceneObject& player =
        engine::Instantiate(*engine::Resources::RequireTemplate("Prefabs/Battle/Player"));
    engine.StepFixed();
    EXPECT_EQ(player.Tag(), "TAG_PLAYER");
    engine::SceneObject* weapon = player.FindChild("Cameras/NormalCamera/Weapon");
    ASSERT_NE(weapon, nullptr);
    auto* view = player.FindChild("Cameras/NormalCamera")->GetComponent<engine::Camera>();
    auto* overlay = player.FindChild("Cameras/NormalCamera/WeaponCamera")->GetComponent<engine::Camera>();
    ASSERT_TRUE(view && overlay);
    // Layers are numbers while a culling mask holds one bit per layer, hence the shift. The view
    // must lack this bit and the overlay must have no other.
    const std::uint32_t weaponLayer = 1u << engine::Layers::kWeapon;
    EXPECT_EQ(view->cullingMask & weaponLayer, 0u) << "the view leaves the gun to the weapon camera";
    EXPECT_EQ(overlay->cullingMask, weaponLayer);
    EXPECT_EQ(overlay->clearFlags, engine::CameraClear::DepthOnly);
    EXPECT_GT(overlay->depth, view->depth);
    ASSERT_NE(player.FindChild("Cameras/NormalCamera/Weapon/ShootPoint/WeaponShootPoint_Default"), nullptr);

    // The rig stays the same for all 40 guns; each is hung on it, checked and removed again.
    for (int id = 1; id <= 40; ++id) {
        const std::string key = std::to_string(id);
        const std::string model = guns.GetGunModel(key);
        SCOPED_TRACE(model);
        engine::SceneObject& gun = engine::Instantiate(
            *engine::Resources::RequireTemplate("Guns/PlayerGun/" + model + "/Gun"), &weapon->GetNode());
        // The pose depends on both the model and the gun's type. It is set as a local pose,
        // relative to the Weapon node, and must be in place before the muzzle is compared below.
        const GunHoldPose pose = GunHoldPose::For(model, guns.GetType(key));
        gun.GetNode().SetLocalPosition(pose.position);
        gun.GetNode().SetLocalEulerAngles(pose.eulerDegrees);
        EXPECT_EQ(gun.Layer(), engine::Layers::kWeapon);

        const std::string point = "WeaponShootPoint_" + model;
        // The same name is looked up twice: under the gun's Pose for the muzzle, and under the
        // rig's ShootPoint for the place shots start from. A change to a gun's model or hold pose
        // has to be matched in the rig.
        engine::SceneObject* muzzle = gun.FindChild("Pose/" + point);
        engine::SceneObject* shootPoint = weapon->FindChild("ShootPoint/" + point);
        ASSERT_TRUE(muzzle && shootPoint);
        EXPECT_LT(glm::length(muzzle->GetNode().Position() - shootPoint->GetNode().Position()), 0.002f)
            << "the rig's shoot point is not at the gun's muzzle";
        // In front of the eye, below and right of the aim, inside the picture.
        const Vector3 inView = view->GetNode().InverseTransformPoint(shootPoint->GetNode().Position());
        // Measured in the camera's own space, where z runs forward and y up, so the result does
        // not depend on where the player stands.
        EXPECT_GT(inView.z, 0.3f);
        EXPECT_LT(inView.y, 0.0f);

        auto* clips = gun.GetComponent<engine::ClipPlayer>();
        ASSERT_NE(clips, nullptr);
        for (const char* clip : {"Shot", "Reload", "Multiple_Shot", "Idle"})
            EXPECT_GT(clips->ClipLength(clip), 0.0f) << clip;
        EXPECT_NEAR(clips->ClipLength("Reload"), 2.3f, 1e-3f) << "the reload's own time";
        // The gun is removed and the engine stepped before the next one is hung on the same Weapon
        // node, so guns do not pile up there.
        engine::SceneObject::Destroy(&gun);
        engine.StepFixed();
    }
}

}  // namespace
}  // namespace armory
