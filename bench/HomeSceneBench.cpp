#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace {

std::filesystem::path FreshDataDirectory(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// Runs frames until the home scene is up (the boot screen's two seconds at full speed).
void RunToHome(armory::GameSession& session) {
    while (session.GetEngine().Scenes().ActiveSceneName() != "MainMenu") session.FixedFrame();
}

// Start of a launch to the first frame of the home scene, boot included.
void BM_StartToMainMenu(benchmark::State& state) {
    engine::WallClock::Main().SetManual(true);
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshDataDirectory("armory-bench-start");
        state.ResumeTiming();
        armory::GameSession session({dir});
        session.Start();
        RunToHome(session);
        session.FixedFrame();
        state.PauseTiming();
        session.Quit();
        engine::Log::ClearMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

// One headless frame of the home scene with every tile of the board holding a gun.
void BM_HomeFrameTwelveTiles(benchmark::State& state) {
    engine::WallClock::Main().SetManual(true);
    const auto dir = FreshDataDirectory("armory-bench-home");
    {
        armory::GameSession seed({dir});
        seed.Start();
        seed.Store().SetString("m_IdleWeaponIDs", "1,2,3,4,5,6,7,8,1,2,3,4");
        seed.Quit();
    }
    armory::GameSession session({dir});
    session.Start();
    RunToHome(session);
    for (int i = 0; i < 600; ++i) session.FixedFrame();  // past the opening animations
    for (auto _ : state) session.FixedFrame();
    session.Quit();
}
BENCHMARK(BM_HomeFrameTwelveTiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
