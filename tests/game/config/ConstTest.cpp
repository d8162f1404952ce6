/*
 * Checks how the game's default values are reset and how they are loaded from their table. One
 * list ties each column name to its static variable and its built-in value, so the tests can loop
 * over all of them. The variables are first set to a value no default has, which shows whether a
 * reset or a load really wrote them. Default_RevertStamina is the exception that loading leaves
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/Const.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

// Holds a pointer to the static itself, so a loop can both overwrite the value and read what
// loading made of it.
struct Field {
    std::string column;
    int* field;
    int builtIn;
};

// The built-in defaults the game ships with.
const std::vector<Field> kFields = {
    {"Default_Gold", &Const::Default_Gold, 1000},
    {"Default_Diamond", &Const::Default_Diamond, 0},
    {"Default_Stamina", &Const::Default_Stamina, 100},
    {"Default_RevertStamina", &Const::Default_RevertStamina, 10},
    {"Default_RecoverTime", &Const::Default_RecoverTime, 10},
    {"Default_OnceGameStamina", &Const::Default_OnceGameStamina, 5},
    {"Default_Sensitivity", &Const::Default_Sensitivity, 15},
    {"Default_AcceleratedTime", &Const::Default_AcceleratedTime, 150},
    {"Default_AcceleratedRewardNun", &Const::Default_AcceleratedRewardNun, 3},
    {"Default_GiftBoxNum", &Const::Default_GiftBoxNum, 6},
    {"Default_OfflineTime", &Const::Default_OfflineTime, 300},
    {"Default_AdReward_Stamina", &Const::Default_AdReward_Stamina, 1},
};

constexpr int kScrambled = -12345;

class ConstTest : public ::testing::Test {
protected:
    // The values are static and outlive a test, so they are reset on both sides of it. Otherwise
    // scrambled numbers would leak into later tests of the same program.
    void SetUp() override { Const::ResetToBuiltIns(); }
    void TearDown() override { Const::ResetToBuiltIns(); }

    static void Scramble() {
        for (const Field& field : kFields) *field.field = kScrambled;
    }
};

TEST_F(ConstTest, ResetRestoresEveryBuiltInValue) {
    Scramble();
    // Set by hand so that the reset has a flag to clear.
    Const::isInit = true;
    Const::ResetToBuiltIns();
    EXPECT_FALSE(Const::isInit);
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.column);
        EXPECT_EQ(*field.field, field.builtIn);
    }
}

TEST_F(ConstTest, ShippedTableLoadsTheBuiltInValues) {
    Scramble();
    Const::LoadDefaults();
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.column);
        // The revert value keeps the scrambled number, which proves that loading skipped it; the
        // others must return to their built-in values.
        EXPECT_EQ(*field.field, field.column == "Default_RevertStamina" ? kScrambled : field.builtIn);
    }
    EXPECT_FALSE(Const::isInit);
}

TEST_F(ConstTest, LoadsEachColumnIntoItsFieldButNotRevertStamina) {
    std::string text = "[1]\nID=1\n";
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // Each column gets its own number, such as 500 for Default_Gold and 501 for
        // Default_Diamond, so two columns loaded into each other's field would be noticed.
        text += kFields[i].column + "=" + std::to_string(500 + i) + "\n";
    }
    const test::TestDataFolder folder;
    folder.WriteTable("DefaultConfig.txt", text);

    Const::LoadDefaults();
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        SCOPED_TRACE(kFields[i].column);
        // Default_RevertStamina stands at index 3 and the table offers 503 for it, yet it must
        // keep the 10 left by the reset in SetUp.
        EXPECT_EQ(*kFields[i].field,
                  kFields[i].column == "Default_RevertStamina" ? 10 : 500 + static_cast<int>(i));
    }
}

}  // namespace
}  // namespace armory
