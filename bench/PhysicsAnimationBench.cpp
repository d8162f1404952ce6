/*
 * Times two costs of a battle frame: ray casts against a mesh map with capsule-and-sphere enemies,
 * and the stepping of thirty animators. Both benchmarks create an Engine first, then add scene
 * objects with components, and keep this set-up outside the measured loop. The ray benchmark
 * builds its scene through BattleColliders, while the animator benchmark holds plain pointers to
 * components whose objects live in the scene.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/model/ModelInstance.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace engine;

constexpr int kBodies = 30;

// A battle map's ground: 100 x 100 quads, 20,000 triangles with some relief, plus a ring of
// walls standing on it.
std::shared_ptr<const CollisionMesh> MapMesh() {
    auto mesh = std::make_shared<CollisionMesh>();
    constexpr int kQuads = 100;
    // A row of 100 quads has 101 corner points, hence the <= bounds and 10,201 vertices in total.
    for (int z = 0; z <= kQuads; ++z)
        for (int x = 0; x <= kQuads; ++x)
            mesh->m_Vertices.emplace_back(x - 50.0f, std::sin(x * 0.3f) * std::cos(z * 0.2f), z - 50.0f);
    for (int z = 0; z < kQuads; ++z)
        for (int x = 0; x < kQuads; ++x) {
            // Vertices lie row by row, 101 to a row, so corner (2, 1) is index 1 * 101 + 2 = 103.
            const auto at = [](int cx, int cz) { return static_cast<std::uint32_t>(cz * (kQuads + 1) + cx); };
            mesh->m_Indices.insert(mesh->m_Indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z),
                                                           at(x + 1, z + 1), at(x + 1, z)});
        }
    return mesh;
}

// The map and 30 enemies, each a body capsule with a head sphere, standing around the middle.
class BattleColliders {
public:
    BattleColliders() {
        SceneObject& map = SceneObject::Create("Map");
        map.SetLayer(Layers::kMap);
        map.AddComponent<MeshCollider>().SetMesh(MapMesh());
        for (int i = 0; i < kBodies; ++i) {
            SceneObject& enemy = SceneObject::Create("Enemy");
            enemy.SetLayer(Layers::kEnemy);
            // With this step, enemy 0 stands at radius 8 and angle 0 and enemy 29 at radius 37 and
            // angle 6.09, just short of a full turn, so they form one widening spiral.
            const float angle = i * 0.21f;
            enemy.GetNode().SetPosition({std::cos(angle) * (8.0f + i), 1.0f, std::sin(angle) * (8.0f + i)});
            enemy.AddComponent<CapsuleCollider>().SetHeight(1.8f);
            SceneObject& head = SceneObject::Create("Head", &enemy.GetNode());
            head.GetNode().SetLocalPosition({0, 0.9f, 0});
            head.AddComponent<SphereCollider>().SetRadius(0.15f);
        }
    }

private:
    // Built before the constructor body runs, so an engine exists when the first object is
    // created.
    Engine m_Engine;
};

// 1,000 aiming rays from the player's eye over the field, against the map and the enemies.
void BM_ThousandRayCasts(benchmark::State& state) {
    BattleColliders world;
    Random random;
    // The fixed seed repeats the same directions from run to run, so timings and hit counts can be
    // compared.
    random.Seed(7);
    std::vector<Vector3> directions;
    for (int i = 0; i < 1000; ++i) {
        const float yaw = random.Range(0.0f, 6.2831f), pitch = random.Range(-0.4f, 0.05f);
        directions.emplace_back(std::cos(yaw) * std::cos(pitch), std::sin(pitch),
                                std::sin(yaw) * std::cos(pitch));
    }
    const LayerMask mask = LayerMask::GetMask({"Map", "Enemy"});
    const Vector3 eye(0.0f, 1.6f, 0.0f);
    int hits = 0;
    for (auto _ : state) {
        for (const Vector3& direction : directions)
            hits += Physics::RayCast(eye, direction, 120.0f, mask).has_value();
        benchmark::DoNotOptimize(hits);
    }
    // hits adds up over the whole run, so dividing by the iterations gives the hits of one pass.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThousandRayCasts)->Unit(benchmark::kMicrosecond);

// 30 soldiers of 19 parts walking under their animators (a three-clip blend), one frame's step.
void BM_ThirtyAnimators(benchmark::State& state) {
    Engine engine;
    std::vector<Animator*> animators;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject& soldier = SceneObject::Create("Soldier");
        soldier.AddComponent<ModelInstance>().SetModel("Models/Soldier");
        auto& animator = soldier.AddComponent<Animator>();
        animator.SetController(AnimatorController::Load("Models/Soldier").Value());
        animator.SetTrigger("Move");
        animator.SetFloat("SpeedX", 0.3f + 0.01f * i);
        animator.SetFloat("SpeedY", 0.7f);
        // A zero step resolves the clips and enters the entry state now, which keeps that one-time
        // work out of the loop.
        animator.Advance(0.0f);
        animators.push_back(&animator);
    }
    for (auto _ : state)
        for (Animator* animator : animators) animator->Advance(1.0f / 60.0f);
    state.counters["parts"] = 19.0 * kBodies;
}
BENCHMARK(BM_ThirtyAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
