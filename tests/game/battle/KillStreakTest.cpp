/*
 * Feeds KillStreak a series of kills and checks the banner and voice it answers with. OnKill takes
 * the time as an argument, so no scene or clock is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/KillStreak.h"

namespace armory {
namespace {

// One kill and the expected answer to it; an empty voice means that nothing is spoken.
struct Kill {
    float at;
    bool headShot;
    int banner;
    const char* voice;
};

TEST(KillStreakTest, QuickKillsStepUpTheStreakAndAPauseOverFiveSecondsRestartsIt) {
    KillStreak streak;
    // A gap of exactly 5 s, as from 9 to 14, still continues the streak; 19 to 24.5 does not.
    const std::vector<Kill> kills = {
        {0.0f, false, 1, ""},
        {3.0f, false, 1, ""},
        {6.0f, false, 2, "vo_kill2"},
        {9.0f, true, 3, "vo_kill3"},  // the streak wins over the headshot
        {14.0f, false, 4, "vo_kill4"},
        {19.0f, true, 0, "vo_headshot"},  // past the fourth step: plain again
        {24.5f, true, 0, "vo_headshot"},  // 5.5 s later: a new streak
        {25.0f, false, 1, ""},
        {26.0f, false, 2, "vo_kill2"},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.at);
        const KillStreak::Call call = streak.OnKill(kill.headShot, kill.at);
        EXPECT_EQ(call.banner, kill.banner);
        EXPECT_EQ(std::string(call.voice), kill.voice);
    }
}

TEST(KillStreakTest, TheFirstKillOfALevelStartsNoStreakEvenAtTimeZero) {
    // Only the third kill speaks, so a first kill at time 0 must not be taken for one that follows
    // another.
    KillStreak streak;
    EXPECT_EQ(std::string(streak.OnKill(false, 0.0f).voice), "");
    EXPECT_EQ(std::string(streak.OnKill(false, 0.0f).voice), "");
    EXPECT_EQ(std::string(streak.OnKill(false, 0.0f).voice), "vo_kill2");
}

}  // namespace
}  // namespace armory
