#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace {

class EmptyUpdate : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// One headless frame with 1,000 scene objects, each with an empty update.
void BM_HeadlessFrame1000Objects(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) engine::SceneObject::Create("Object").AddComponent<EmptyUpdate>();
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();
}
BENCHMARK(BM_HeadlessFrame1000Objects);

}  // namespace

BENCHMARK_MAIN();
