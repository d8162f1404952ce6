/*
 * Tests the two modes of WallClock: manual, where time moves only through Advance, and following
 * the system, where Set and Advance shift a reading that keeps running. Manual readings are
 * compared exactly, running ones within a window of a few seconds. Tests that involve Unix time or
 * the system's local time choose a zone through the fixture first, since both depend on TZ.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/time/WallClock.h"
#include "tests/engine/platform/ScopedEnvironmentVariable.h"

namespace engine {
namespace {

// Readings of a clock that follows the system may lag the expected time by the test's own run time.
void ExpectSoonAfter(const DateTime& actual, const DateTime& expected) {
    EXPECT_GE(actual, expected) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_LT(actual.SecondsSince(expected), 5.0) << actual.ToString() << " vs " << expected.ToString();
}

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The variable is released before tzset so that the C library rereads the environment
        // without the test's zone.
        m_Zone.reset();
        tzset();
    }
    void UseZone(const char* rule) {
        m_Zone.emplace("TZ", rule);
        tzset();
    }

    WallClock m_Clock;
    // An hour before midnight, so advancing by an hour also has to change the date.
    const DateTime m_Start = DateTime::FromCivil(2024, 5, 3, 23, 0, 0);

private:
    std::optional<test::ScopedEnvironmentVariable> m_Zone;
};

TEST_F(WallClockTest, ManualClockMovesOnlyWhenTold) {
    m_Clock.SetManual(true);
    m_Clock.Set(m_Start);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(m_Clock.Now(), m_Start);

    // An hour of frames at 60 per second must add up to exactly one hour.
    for (int frame = 0; frame < 60 * 3600; ++frame) m_Clock.Advance(1.0 / 60.0);
    // A frame is 16.67 ms, which does not fit whole milliseconds. Rounding each of the 216000
    // steps to 17 ms would end 72 s late, so the clock has to carry the fractions along.
    EXPECT_EQ(m_Clock.Now(), DateTime::FromCivil(2024, 5, 4, 0, 0, 0));

    m_Clock.Advance(-90.0);
    EXPECT_EQ(m_Clock.Now(), DateTime::FromCivil(2024, 5, 3, 23, 58, 30));
}

TEST_F(WallClockTest, SystemClockFollowsRealTimeFromTheSetPoint) {
    m_Clock.Set(m_Start);
    ExpectSoonAfter(m_Clock.Now(), m_Start);

    const DateTime before = m_Clock.Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(m_Clock.Now(), before);

    m_Clock.Advance(3600.0);
    ExpectSoonAfter(m_Clock.Now(), m_Start.AddSeconds(3600.0));
    m_Clock.Advance(-7200.0);
    // The shifts add up: one hour forward and two back leave the clock an hour before the set
    // point.
    ExpectSoonAfter(m_Clock.Now(), m_Start.AddSeconds(-3600.0));
}

TEST_F(WallClockTest, SwitchingModesKeepsTheReading) {
    m_Clock.Set(m_Start);
    m_Clock.SetManual(true);
    // Some milliseconds may pass between Set and SetManual, so the later checks start from this
    // reading and not from m_Start.
    const DateTime frozen = m_Clock.Now();
    ExpectSoonAfter(frozen, m_Start);
    m_Clock.Advance(10.0);
    EXPECT_EQ(m_Clock.Now(), frozen.AddSeconds(10.0));

    m_Clock.SetManual(false);
    ExpectSoonAfter(m_Clock.Now(), frozen.AddSeconds(10.0));
}

TEST_F(WallClockTest, UnsetClockReadsTheSystemsLocalTime) {
    for (const char* zone : {"UTC0", "CST-8", "EST5"}) {
        SCOPED_TRACE(zone);
        UseZone(zone);
        // Sampled before the clock is read, so the reading cannot rightly be earlier. The same
        // clock serves each zone in turn, which shows that it does not hold on to the first one.
        const std::time_t system = std::time(nullptr);
        ExpectSoonAfter(m_Clock.Now(), DateTime::FromUnixSeconds(system));
        EXPECT_NEAR(static_cast<double>(m_Clock.UnixSeconds()), static_cast<double>(system), 5.0);
    }
}

TEST_F(WallClockTest, UnixSecondsFollowTheSetLocalTime) {
    UseZone("CST-8");
    m_Clock.SetManual(true);
    m_Clock.Set(DateTime::FromCivil(2024, 5, 3, 8, 0, 0));
    EXPECT_EQ(m_Clock.UnixSeconds(), 1714694400);
    m_Clock.Advance(61.5);
    // 61.5 s after the first reading, with the half second dropped.
    EXPECT_EQ(m_Clock.UnixSeconds(), 1714694461);
}

}  // namespace
}  // namespace engine
