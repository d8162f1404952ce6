#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Dispatcher.h"

namespace {

using Observers = std::vector<engine::SceneObject*>;

void Ignore(armory::EventRecord*) {}

void AddAll(armory::Dispatcher& dispatcher, const Observers& observers) {
    for (engine::SceneObject* observer : observers) dispatcher.AddObserver(*observer, "Tick", Ignore);
}

void RemoveAll(armory::Dispatcher& dispatcher, const Observers& observers) {
    for (engine::SceneObject* observer : observers) dispatcher.RemoveObserver(*observer, "Tick");
}

// Times measured on a fresh dispatcher per iteration, after prepare; making, preparing and
// dropping the dispatcher are not timed. The range is the number of observers.
template <class Prepare, class Measured>
void OnFreshDispatcher(benchmark::State& state, Prepare prepare, Measured measured) {
    engine::Engine engine;
    Observers observers;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        observers.push_back(&engine::SceneObject::Create("Observer"));
    for (auto _ : state) {
        state.PauseTiming();
        auto dispatcher = std::make_unique<armory::Dispatcher>();
        prepare(*dispatcher, observers);
        state.ResumeTiming();
        measured(*dispatcher, observers);
        state.PauseTiming();
        dispatcher.reset();
        state.ResumeTiming();
    }
}

// That many observers registering under one name.
void BM_AddObservers(benchmark::State& state) {
    OnFreshDispatcher(state, [](armory::Dispatcher&, const Observers&) {}, AddAll);
}
BENCHMARK(BM_AddObservers)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

// That many observers removing their registration under one name, first registered first.
void BM_RemoveObservers(benchmark::State& state) { OnFreshDispatcher(state, AddAll, RemoveAll); }
BENCHMARK(BM_RemoveObservers)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
