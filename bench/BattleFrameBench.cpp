/*
 * Times one fixed frame of a crowded battle. The setup starts a session in an emptied data
 * directory, steps it until the battle manager exists, tops up the enemies and gives the player
 * and each body a very large health pool. Settling frames follow, so the timed loop holds nothing
 * but the finger's aim and the frame itself.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/WallClock.h"
#include "game/battle/AimingFinger.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/MoveComponentPlus.h"

namespace {

constexpr int kLivingEnemies = 30;
constexpr int kEndlessHealth = 1000000;

// One headless frame of level 10001 with 30 living enemies spread over the street, all of them
// looking for the player and shooting, and the player's finger holding the crosshair on one.
void BM_BattleFrameThirtyEnemies(benchmark::State& state) {
    engine::WallClock::Main().SetManual(true);
    const auto dir = std::filesystem::temp_directory_path() / "armory-bench-battle";
    // Leftovers of an earlier run would otherwise be there when the session starts.
    std::filesystem::remove_all(dir);
    armory::GameSession session({dir});
    session.SetStartScene("BattleScene");
    session.SetStartLevel(10001, 10);
    session.Start();
    while (!armory::BattleManager::GetInstance()) session.FixedFrame();
    for (int i = 0; i < 60; ++i) session.FixedFrame();  // the first wave is in
    armory::BattleManager& battle = *armory::BattleManager::GetInstance();
    battle.GetPlayer()->GetComponent<armory::EntityStateComponent>()->InitData(kEndlessHealth, 30);
    int living = 0;
    // Head colliders carry the tag too; the bodies carry the state.
    for (engine::SceneObject* enemy : engine::SceneObject::FindAllWithTag("TAG_ENEMY"))
        if (auto* body = enemy->GetComponent<armory::EntityStateComponent>()) {
            body->SetHp(kEndlessHealth);
            ++living;
        }
    // Stops one short because the target created below fills the last place. With 10 already
    // living, i runs from 10 to 28 and adds 19, and the target makes 30.
    for (int i = living; i < kLivingEnemies - 1; ++i) {
        engine::SceneObject* enemy = battle.CreateEnemy("1001");
        enemy->GetComponent<armory::EntityStateComponent>()->SetHp(kEndlessHealth);
        // Six to a row, counted on from the living ones: i = 13 is column 1 of row 2, so x = -2.4
        // and z = 14.
        const float x = static_cast<float>(i % 6) * 1.6f - 4.0f;
        const float z = 8.0f + static_cast<float>(i / 6) * 3.0f;
        enemy->GetComponent<armory::MoveComponentPlus>()->MoveTo(engine::Vector3(x, 0.0f, z), true, false);
    }
    engine::SceneObject* target = battle.CreateEnemy("1001");
    target->GetComponent<armory::EntityStateComponent>()->SetHp(kEndlessHealth);
    target->GetComponent<armory::MoveComponentPlus>()->MoveTo(engine::Vector3(0.0f, 0.0f, 6.0f), true, false);
    armory::AimingFinger finger(session.GetEngine().GetInput());
    finger.Press();
    for (int i = 0; i < 120; ++i) {
        finger.Follow(*target, false);
        session.FixedFrame();
    }
    for (auto _ : state) {
        finger.Follow(*target, false);
        session.FixedFrame();
    }
    // Counted again after the timed loop, so the reported number shows how many bodies were there
    // at the end.
    int bodies = 0;
    for (engine::SceneObject* enemy : engine::SceneObject::FindAllWithTag("TAG_ENEMY"))
        if (enemy->GetComponent<armory::EntityStateComponent>()) ++bodies;
    state.counters["enemies"] = bodies;
    session.Quit();
    engine::Log::ClearMemory();
}
BENCHMARK(BM_BattleFrameThirtyEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
