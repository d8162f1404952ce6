/*
 * Builds a DefaultConfig table from kColumns, writes it into the asset root of a TestDataFolder
 * and reads it back through the getters in the same list. A second test leaves the table out and
 * expects construction to end the process. The table must be on disk before a DefaultConfig is
 * constructed from its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/config/DefaultConfig.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

using Getter = int (DefaultConfig::*)(const std::string&) const;

struct Column {
    std::string name;
    Getter getter;
};

const std::vector<Column> kColumns = {
    {"ID", &DefaultConfig::GetID},
    {"Default_Gold", &DefaultConfig::GetDefault_Gold},
    {"Default_Diamond", &DefaultConfig::GetDefault_Diamond},
    {"Default_Stamina", &DefaultConfig::GetDefault_Stamina},
    {"Default_RevertStamina", &DefaultConfig::GetDefault_RevertStamina},
    {"Default_RecoverTime", &DefaultConfig::GetDefault_RecoverTime},
    {"Default_OnceGameStamina", &DefaultConfig::GetDefault_OnceGameStamina},
    {"Default_Sensitivity", &DefaultConfig::GetDefault_Sensitivity},
    {"Default_AcceleratedRewardNun", &DefaultConfig::GetDefault_AcceleratedRewardNun},
    {"Default_AcceleratedTime", &DefaultConfig::GetDefault_AcceleratedTime},
    {"Default_GiftBoxNum", &DefaultConfig::GetDefault_GiftBoxNum},
    {"Default_OfflineTime", &DefaultConfig::GetDefault_OfflineTime},
    {"Default_AdReward_Stamina", &DefaultConfig::GetDefault_AdReward_Stamina},
};

TEST(DefaultConfigTest, EachGetterReadsItsOwnColumn) {
    // Distinct values in two records, so a getter wired to the wrong column or record shows.
    std::string text;
    for (const std::string key : {"1", "2"}) {
        text += "[" + key + "]\n";
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            // Column 3 of record 2 becomes Default_Stamina=2003. The column index stays far below
            // 1000, so the values of the two records cannot overlap.
            text +=
                kColumns[i].name + "=" + std::to_string(std::stoi(key) * 1000 + static_cast<int>(i)) + "\r\n";
        }
    }
    const test::TestDataFolder folder;
    folder.WriteTable("DefaultConfig.txt", text);

    const DefaultConfig config("DefaultConfig.txt");
    EXPECT_EQ(config.GetDataNum(), 2);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        SCOPED_TRACE(kColumns[i].name);
        // The key is the bracketed header of the record, not its ID column, which holds 1000 here.
        EXPECT_EQ((config.*kColumns[i].getter)("1"), 1000 + static_cast<int>(i));
        EXPECT_EQ((config.*kColumns[i].getter)("2"), 2000 + static_cast<int>(i));
    }
}

TEST(DefaultConfigDeathTest, MissingTableStopsStartUpWithExitCode2) {
    const test::TestDataFolder folder;
    // The block runs in a child process, so its exit does not end the test run. The child's error
    // output must also contain the table's name.
    EXPECT_EXIT(
        {
            engine::Log::ResetTargets();
            const DefaultConfig config("DefaultConfig.txt");
        },
        ::testing::ExitedWithCode(2), "DefaultConfig");
}

}  // namespace
}  // namespace armory
