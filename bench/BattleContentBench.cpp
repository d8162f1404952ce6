#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// The shipped battle content: how long the heaviest map takes to load when the battle asks for
// it (read, parsed, meshes and colliders built), and what a loaded map with 30 bodies costs.
namespace {

using namespace engine;

constexpr char kHeaviestMap[] = "Maps/Map002";  // the most triangles: snowed pines
constexpr int kBodies = 30;

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void BM_LoadHeaviestMap(benchmark::State& state) {
    std::size_t triangles = 0;
    for (auto _ : state) {
        Engine engine;
        ModelLibrary::ClearCache();
        Resources::ClearCache();
        SceneObject& map = Instantiate(*Resources::RequireTemplate(kHeaviestMap));
        engine.StepFixed();
        state.PauseTiming();
        triangles = 0;
        for (const MeshRenderer* renderer : map.GetComponentsInChildren<MeshRenderer>())
            triangles += renderer->GetMesh()->TriangleCount();
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_LoadHeaviestMap)->Unit(benchmark::kMillisecond);

// Heap growth for the map and 30 enemies of every look, loaded from nothing.
void BM_MapAndThirtyBodiesMemory(benchmark::State& state) {
    double megabytes = 0;
    for (auto _ : state) {
        ModelLibrary::ClearCache();
        Resources::ClearCache();
        const std::size_t before = HeapInUse();
        {
            Engine engine;
            Instantiate(*Resources::RequireTemplate(kHeaviestMap));
            for (int i = 0; i < kBodies; ++i) {
                SceneObject& enemy = Instantiate(
                    *Resources::RequireTemplate("Prefabs/Battle/Enemy_100" + std::to_string(1 + i % 7)));
                enemy.GetNode().SetPosition({(i % 6) - 3.0f, 0.0f, 6.0f + i / 6});
            }
            Instantiate(*Resources::RequireTemplate("Prefabs/Battle/Player"));
            engine.StepFixed();
            megabytes = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
        }
    }
    state.counters["heap_MB"] = megabytes;
}
BENCHMARK(BM_MapAndThirtyBodiesMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
