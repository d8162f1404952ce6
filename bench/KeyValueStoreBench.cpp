/*
 * Times a game's save traffic: one benchmark opens a key-value store in a fresh temporary folder,
 * then repeats a frame of eight integers, one float and one string followed by a commit.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/KeyValueStore.h"

namespace {

// One frame of a busy game: ten changed values, then the end-of-frame commit.
void BM_TenWritesAndCommit(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "armory-bench-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so it needs the string's writable buffer.
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        // The inner scope destroys the store before its folder is removed below.
        engine::KeyValueStore store;
        if (!store.Open(std::filesystem::path(folder) / "save.db")) {
            state.SkipWithError("cannot open the store");
            return;
        }
        const std::string keys[10] = {
            "gold",    "gems", "level", "exp", "stamina", "tile_0", "tile_1", "tile_2", "2024-05-03m_Box_Num",
            "lastTime"};
        std::int32_t frame = 0;
        for (auto _ : state) {
            // A rising counter gives successive frames different values to store.
            ++frame;
            for (int i = 0; i < 8; ++i) store.SetInt(keys[i], frame + i);
            store.SetFloat(keys[8], static_cast<float>(frame) * 0.5f);
            store.SetString(keys[9], "2024-05-03 12:00:" + std::to_string(frame % 60));
            store.CommitFrame();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_TenWritesAndCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
