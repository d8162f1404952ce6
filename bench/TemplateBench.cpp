// Building a 100-object template (a HUD-sized tree) from a loaded template.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TemplateParser.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace {

// Plain data component with one number, one vector and one colour, so that loading it exercises
// three kinds of field.
class BenchMover : public engine::Component {
public:
    float m_Speed = 0.0f;
    engine::Vector3 m_Offset{0.0f};
    engine::Color m_Tint;
};

class BenchLink : public engine::Component {
public:
    // In the JSON both references are written as paths such as "Panel3/Slot0", so building this
    // component also involves finding another object and a component on it.
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<BenchMover> m_Mover;
    std::string m_Label;
};

// The strings are the keys used in the JSON built below, so a renamed key has to change in both
// places.
ARMORY_COMPONENT(BenchMover) {
    fields.Add("m_Speed", &BenchMover::m_Speed);
    fields.Add("m_Offset", &BenchMover::m_Offset);
    fields.Add("m_Tint", &BenchMover::m_Tint);
}

ARMORY_COMPONENT(BenchLink) {
    fields.Add("m_Target", &BenchLink::m_Target);
    fields.Add("m_Mover", &BenchLink::m_Mover);
    fields.Add("m_Label", &BenchLink::m_Label);
}

std::string Mover(int i) {
    return R"({"type": "BenchMover", "m_Speed": )" + std::to_string(i) +
           R"(, "m_Offset": [1, 2, 3], "m_Tint": "#FF8000"})";
}

// A root, 9 panels and 10 slots per panel: 100 objects, every one with a mover and every
// other slot also with a link to its panel's first slot.
std::string HundredObjects() {
    std::string panels;
    for (int p = 0; p < 9; ++p) {
        std::string slots;
        for (int s = 0; s < 10; ++s) {
            std::string components = Mover(s);
            // Odd slots 1, 3, 5, 7 and 9 get a link, which makes 45 in the whole tree; Slot0 is
            // even, so a link's target is never its own object.
            if (s % 2 == 1)
                components += R"(, {"type": "BenchLink", "m_Label": "slot", "m_Target": "Panel)" +
                              std::to_string(p) + R"(/Slot0", "m_Mover": "Panel)" + std::to_string(p) +
                              R"(/Slot0"})";
            // The comma goes before each slot except the first, since JSON allows no trailing
            // comma.
            slots += (s ? "," : "") + std::string(R"({"name": "Slot)") + std::to_string(s) +
                     R"(", "position": [1, 0, 0], "components": [)" + components + "]}";
        }
        panels += (p ? "," : "") + std::string(R"({"name": "Panel)") + std::to_string(p) +
                  R"(", "components": [)" + Mover(p) + R"(], "children": [)" + slots + "]}";
    }
    return R"({"name": "Hud", "components": [)" + Mover(0) + R"(], "children": [)" + panels + "]}";
}

void BM_InstantiateHundredObjects(benchmark::State& state) {
    engine::Engine engine;
    const auto parsed = engine::TemplateParser::ParseTemplate(HundredObjects(), "Hud.json");
    if (!parsed.Ok()) {
        state.SkipWithError(parsed.Error().c_str());
        return;
    }
    const engine::Template& hud = parsed.Value();
    for (auto _ : state) {
        engine::SceneObject& root = engine::Instantiate(hud);
        benchmark::DoNotOptimize(&root);
        // Removing the built tree is kept out of the timing, and without it the trees would pile
        // up from one iteration to the next.
        state.PauseTiming();
        engine::SceneObject::Destroy(&root);
        engine.StepFixed();
        state.ResumeTiming();
    }
    // Counts objects rather than trees, so the reported rate is objects per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hud.Objects().size()));
}
BENCHMARK(BM_InstantiateHundredObjects)->Unit(benchmark::kMicrosecond);

void BM_ParseHundredObjects(benchmark::State& state) {
    // Built once outside the loop so that only parsing is measured.
    const std::string text = HundredObjects();
    for (auto _ : state) {
        auto parsed = engine::TemplateParser::ParseTemplate(text, "Hud.json");
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseHundredObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
