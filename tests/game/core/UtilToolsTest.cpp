#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/UtilTools.h"

using armory::UtilTools;

TEST(UtilTools, ToSecondWritesMinutesAndSecondsCutTowardsZero) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"}, {5, "00:05"}, {59.9, "00:59"}, {125, "02:05"}, {3600, "60:00"},
        {6000, "100:00"}, {-5, "00:-05"}, {-65, "-01:-05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UtilTools::ToSecond(seconds), text) << seconds;
}

TEST(UtilTools, DatePrefixAndTimestampComeFromTheWallClock) {
    EXPECT_EQ(UtilTools::ToTimeYYYYMMDD(engine::DateTime::FromCivil(2024, 5, 3, 23, 59, 59)), "2024-05-03");
    engine::WallClock& clock = engine::WallClock::Main();
    clock.SetManual(true);  // a still clock: no real second may tick between the reads
    const std::int64_t before = UtilTools::GetTimestamp();
    clock.Advance(90);
    EXPECT_EQ(UtilTools::GetTimestamp() - before, 90);
    clock.Advance(-90);
    clock.SetManual(false);
}

TEST(UtilTools, BlankTextCountsAsEmpty) {
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(""));
    EXPECT_TRUE(UtilTools::IsNullOrEmpty(" \t\r\n"));
    EXPECT_FALSE(UtilTools::IsNullOrEmpty(" a "));
}

TEST(Logw, WritesToTheGameLog) {
    armory::Logw::Log("logw line 42");
    EXPECT_TRUE(engine::Log::Contains("logw line 42"));
}
