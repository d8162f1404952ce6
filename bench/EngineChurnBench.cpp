#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// What a shooting level's enemy or effect carries: a routine, a pending invoke and a tween.
class Busy : public engine::Component {
public:
    void Awake() override {
        StartRoutine(Patrol());
        Invoke([] {}, 1000.0f);
        engine::Tweens::LocalMoveX(GetNode(), 1.0f, 1000.0f);
    }

private:
    engine::Routine Patrol() {
        for (;;) co_await engine::Wait::Seconds(1000.0f);
    }
};

void TopUp(std::vector<Ref<SceneObject>>& objects, std::size_t count, engine::Node* parent = nullptr) {
    while (objects.size() < count) {
        SceneObject& object = SceneObject::Create("Busy", parent);
        object.AddComponent<Busy>();
        objects.emplace_back(&object);
    }
}

// The frame in which a share of the objects is destroyed (range: objects, percent destroyed),
// picked evenly through the creation order; the destroyed ones are replaced between frames.
void BM_FrameDestroyingShare(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto percent = static_cast<std::size_t>(state.range(1));
    const std::size_t stride = 100 / percent;
    engine::Engine engine;
    std::vector<Ref<SceneObject>> objects;
    for (auto _ : state) {
        state.PauseTiming();
        TopUp(objects, count);
        engine.StepFixed();
        state.ResumeTiming();
        for (std::size_t i = 0; i < objects.size(); i += stride) SceneObject::Destroy(objects[i].Get());
        engine.StepFixed();
        state.PauseTiming();
        std::erase_if(objects, [](const Ref<SceneObject>& o) { return !o; });
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count * percent / 100));
}
BENCHMARK(BM_FrameDestroyingShare)
    ->ArgsProduct({{2000, 4000, 10000, 20000}, {1, 10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The same frame with nothing destroyed: what the frame costs anyway.
void BM_FrameWithoutDestroy(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Ref<SceneObject>> objects;
    TopUp(objects, static_cast<std::size_t>(state.range(0)));
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();
}
BENCHMARK(BM_FrameWithoutDestroy)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// Switching off one parent over that many busy children, then on again untimed.
void BM_DeactivateParent(benchmark::State& state) {
    engine::Engine engine;
    SceneObject& parent = SceneObject::Create("Parent");
    std::vector<Ref<SceneObject>> children;
    TopUp(children, static_cast<std::size_t>(state.range(0)), &parent.GetNode());
    for (auto _ : state) {
        parent.SetActive(false);
        state.PauseTiming();
        parent.SetActive(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeactivateParent)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

// A direct scene switch away from a scene of that many busy objects.
void BM_SceneSwitch(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.Scenes().RegisterBuilder("Crowded", [count](engine::Scene& scene) {
        for (int i = 0; i < count; ++i) scene.CreateRoot("Busy").AddComponent<Busy>();
    });
    engine.Scenes().RegisterBuilder("Empty", [](engine::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        engine.Scenes().LoadScene("Crowded");
        engine.StepFixed();
        engine.Scenes().LoadScene("Empty");
        state.ResumeTiming();
        engine.StepFixed();
    }
}
BENCHMARK(BM_SceneSwitch)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Killing the tweens of that many objects, one object at a time.
void BM_KillTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::Engine engine;
    std::vector<SceneObject*> objects;
    for (std::size_t i = 0; i < count; ++i) objects.push_back(&SceneObject::Create("Target"));
    for (auto _ : state) {
        state.PauseTiming();
        for (SceneObject* object : objects) engine::Tweens::LocalMoveX(object->GetNode(), 1.0f, 1000.0f);
        state.ResumeTiming();
        for (SceneObject* object : objects) engine::Tweens::Kill(*object);
        state.PauseTiming();
        engine.StepFixed();  // the killed tweens leave
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_KillTweens)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
