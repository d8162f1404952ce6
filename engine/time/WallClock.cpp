/*
 * Supplies the local time as a base plus an offset in seconds: the base is the system clock, or a
 * fixed start in manual mode, where time moves only through Advance or Set.
 */
#include "engine/time/WallClock.h"

#include <chrono>

namespace engine {

WallClock& WallClock::Main() {
    static WallClock clock;
    return clock;
}

DateTime WallClock::SystemNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t milliseconds = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count();
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
    // Only whole seconds pass through the zone conversion; the remainder, 0 to 999 ms, is added
    // afterwards.
    return DateTime::FromUnixSeconds(seconds).AddSeconds(static_cast<double>(milliseconds - seconds * 1000) /
                                                         1000.0);
}

DateTime WallClock::Now() const {
    return (m_Manual ? m_ManualStart : SystemNow()).AddSeconds(m_OffsetSeconds);
}

std::int64_t WallClock::UnixSeconds() const {
    return Now().ToUnixSeconds();
}

void WallClock::Set(const DateTime& localNow) {
    if (m_Manual) {
        m_ManualStart = localNow;
        m_OffsetSeconds = 0.0;
    } else {
        // Keeps the clock running: setting 12:00 at 10:00 stores 7200 seconds.
        m_OffsetSeconds = localNow.SecondsSince(SystemNow());
    }
}

void WallClock::Advance(double seconds) {
    m_OffsetSeconds += seconds;
}

void WallClock::SetManual(bool manual) {
    if (manual == m_Manual) return;
    // Read before the mode changes, since Now depends on it; Set then restores the same time in
    // the new mode.
    const DateTime current = Now();
    m_Manual = manual;
    Set(current);
}

}  // namespace engine
