/*
 * Creates the models one after another on an empty save store, then reopens the store and compares
 * its entries with a table of expected keys. The fixture holds the wall clock at 2024-05-03
 * 08:15:00, which makes stored timestamps and date-prefixed keys predictable. Singletons outlive a
 * single test, so they are reset before the store is attached and again at the end. The last step
 * resets them once more and lets the models load what was just saved.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/ProductModel.h"
#include "game/model/TaskModel.h"
#include "game/model/WeaponModel.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using Kind = engine::KeyValueStore::Kind;
using Stored = std::pair<Kind, std::string>;

// What the very first start writes, on the shipped tables, as it reaches the save file.
class NewPlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(engine::DateTime::FromCivil(2024, 5, 3, 8, 15, 0));
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        engine::WallClock::Main() = m_SavedClock;
    }

    // Copied before SetUp switches the shared clock to manual, so TearDown can restore it. Members
    // are destroyed in reverse order: the engine goes before the store it points to, and the store
    // before its directory.
    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(NewPlayerStoreTest, FirstStartStoresTheStartingState) {
    PlayerModel::Instance();
    WeaponModel::Instance();
    const LevelModel& levels = LevelModel::Instance();
    TaskModel::Instance();
    ProductModel::Instance();
    EXPECT_EQ(levels.CurrentLevel().ID(), 10001);

    // Only what reached the file counts.
    m_Engine.StepFixed();
    m_Store.Abandon();
    ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
    // Filled after the second Open, so a value that was held only in memory would be missing here.
    std::map<std::string, Stored> save;
    for (const auto& entry : m_Store.Entries()) save[entry.key] = {entry.kind, entry.value};

    const std::map<std::string, Stored> expected = {
        {"m_Gold", {Kind::String, "1000"}},
        {"m_Diamond", {Kind::Int, "0"}},
        {"m_Stamina", {Kind::Int, "100"}},
        {"m_LastTime", {Kind::String, "2024-05-03 08:15:00"}},
        {"K_PLAYER_LV", {Kind::Int, "0"}},
        {"K_PLAYER_EXP", {Kind::Int, "0"}},
        {"m_FreeBoxLocked_PlayerModel", {Kind::String, "true"}},
        {"2024-05-03m_Box_Num", {Kind::Int, "0"}},
        {"m_IdleWeaponIDs", {Kind::String, "1,0,0,0,0,0,0,0,0,0,0,0"}},
        {"m_Locked1", {Kind::String, "false"}},
        {"m_CurrentWeaponID", {Kind::Int, "1"}},
        {"m_CurrentIdleBuyWeaponID", {Kind::Int, "1"}},
        {"m_BuyGold", {Kind::String, "100"}},
        {"m_BuyTime_WeaponModel", {Kind::Int, "0"}},
        {"LEVEL_m_Locked10001", {Kind::String, "false"}},
        {"TaskModel_taskIds", {Kind::String, "0,1,2"}},
        {"TaskModel_lastDay", {Kind::String, "2024-05-03"}},
    };
    // The check runs one way: each expected key must exist with its kind and text, but additional
    // keys do not fail the test. The ASSERT comes first because at() throws on an absent key.
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(save.contains(key));
        EXPECT_EQ(save.at(key).first, value.first);
        EXPECT_EQ(save.at(key).second, value.second);
    }
    // Only the first level and the first gun get a stored lock flag; the second ones have no key
    // at all after a first start.
    EXPECT_FALSE(save.contains("LEVEL_m_Locked10002"));
    EXPECT_FALSE(save.contains("m_Locked2"));

    // The next start reads the same player back.
    SingletonRegistry::ResetAll();
    EXPECT_EQ(PlayerModel::Instance().Gold(), Decimal(1000));
    EXPECT_EQ(LevelModel::Instance().CurrentLevel().ID(), 10001);
    EXPECT_EQ(TaskModel::Instance().day, 1);
}

}  // namespace
}  // namespace armory
