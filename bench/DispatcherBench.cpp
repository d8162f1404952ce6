#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Dispatcher.h"

namespace {

void Ignore(armory::EventRecord*) {}

std::vector<engine::SceneObject*> Observers(std::size_t count) {
    std::vector<engine::SceneObject*> observers;
    for (std::size_t i = 0; i < count; ++i) observers.push_back(&engine::SceneObject::Create("Observer"));
    return observers;
}

// That many observers registering under one name.
void BM_AddObservers(benchmark::State& state) {
    engine::Engine engine;
    const std::vector<engine::SceneObject*> observers = Observers(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dispatcher = std::make_unique<armory::Dispatcher>();
        state.ResumeTiming();
        for (engine::SceneObject* observer : observers) dispatcher->AddObserver(*observer, "Tick", Ignore);
        state.PauseTiming();
        dispatcher.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddObservers)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

// That many observers removing their registration under one name, first registered first.
void BM_RemoveObservers(benchmark::State& state) {
    engine::Engine engine;
    const std::vector<engine::SceneObject*> observers = Observers(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dispatcher = std::make_unique<armory::Dispatcher>();
        for (engine::SceneObject* observer : observers) dispatcher->AddObserver(*observer, "Tick", Ignore);
        state.ResumeTiming();
        for (engine::SceneObject* observer : observers) dispatcher->RemoveObserver(*observer, "Tick");
        state.PauseTiming();
        dispatcher.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveObservers)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
