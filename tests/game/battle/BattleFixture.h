#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "tests/engine/assets/TestAssetFolder.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {

class BattleManager;
class PlayerControllerComponent;
class TimeLineManager;

namespace test {

// A small battle on a fresh save: the shipped tables with a battle table of our own, a flat
// map with a wall, a player rig (body collider, view camera, muzzle) and enemies with a body
// collider, all built in code under "BattleScene". Level 10001: round 1 has the player's first
// spot and one enemy walking in along path 12; round 2 walks the player on and sends one more
// enemy in order 2. The home scene is empty, so going home pays without opening the board.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the battle tables; cases that need other waves pass their own CSLevelData text.
    void WriteTables(const std::string& waves);
    // One table file of the test's data folder, as written.
    void WriteRaw(const std::string& fileName, const std::string& text);
    // Loads "BattleScene" with the current level and runs its first frames.
    void StartBattle();
    void Frames(int n);
    void RunFor(double seconds);
    // Runs until condition holds or seconds pass; returns whether it held.
    template <class Condition>
    bool RunUntil(Condition condition, double seconds) {
        const double until = m_Engine.GetTime().time + seconds;
        while (!condition()) {
            if (m_Engine.GetTime().time >= until) return false;
            m_Engine.StepFixed();
        }
        return true;
    }

    // Drags the view onto the target a few pixels a frame, as a finger would, and holds it there
    // for the given seconds; the finger stays down.
    void AimAt(engine::SceneObject& target, float heightAboveFeet, double holdSeconds);
    // Aims at each living enemy in turn until none is left or the time runs out.
    void ShootEveryEnemy(double seconds);

    BattleManager& Battle();
    TimeLineManager& Timeline();
    PlayerControllerComponent* Controller();
    engine::SceneObject* Player();
    engine::SceneObject* FirstEnemy();
    int LivingEnemies();
    std::string ActiveScene() { return m_Engine.Scenes().ActiveSceneName(); }

    static constexpr const char* kTwoRounds =
        "[1]\nID=\"1\"\nLevelID=\"10001\"\nRound=1\nOrder=1\nActorID=\"player\"\nPathID=1\n"
        "[2]\nID=\"2\"\nLevelID=\"10001\"\nRound=1\nOrder=1\nActorID=\"1001\"\nPathID=12\n"
        "[3]\nID=\"3\"\nLevelID=\"10001\"\nRound=2\nOrder=1\nActorID=\"player\"\nPathID=2\n"
        "[4]\nID=\"4\"\nLevelID=\"10001\"\nRound=2\nOrder=2\nActorID=\"1001\"\nPathID=22\n";

    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    engine::test::TestAssetFolder m_Assets;
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
    bool m_FingerDown = false;
    engine::Vector2 m_Finger{270.0f, 480.0f};

private:
    void BuildScene(engine::Scene& scene);
    void WriteTemplates();
};

}  // namespace test
}  // namespace armory
