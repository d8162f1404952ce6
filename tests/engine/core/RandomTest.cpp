/*
 * Checks the bounds, the empty ranges and the repeatability of the random number generator through
 * its public calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, RangesStayInsideTheirBoundsAndReachBothEnds) {
    Random random(7);
    std::set<int> exclusive, inclusive;
    // Each starts at or beyond the opposite side of the range, so the first draw replaces both.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        exclusive.insert(random.Range(3, 6));
        inclusive.insert(random.RangeInclusive(3, 6));
        const float f = random.Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.5f);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_EQ(exclusive, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(inclusive, (std::set<int>{3, 4, 5, 6}));
    EXPECT_LT(lowest, 0.26f);
    EXPECT_GT(highest, 0.49f);
}

TEST(Random, EmptyRangesGiveTheirMinimum) {
    Random random;
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed limits count as empty and give the first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.RangeInclusive(9, 9), 9);
    EXPECT_EQ(random.Range(2.0f, 1.0f), 2.0f);
}

TEST(Random, TheSameSeedRepeatsTheSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // The |= does not short-circuit, so c draws on every pass and stays in step with a and b.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
