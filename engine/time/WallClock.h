#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

// The game's only source of wall-clock time. It either follows the system clock plus an offset
// (window runs) or is manual: it then stands still unless set or advanced, which keeps headless
// runs reproducible.
class WallClock {
public:
    // The clock the engine and the game read.
    static WallClock& Main();

    // Local time.
    DateTime Now() const;
    std::int64_t UnixSeconds() const;

    // Now() reads localNow from here on and goes on from there, in either mode.
    void Set(const DateTime& localNow);
    // Moves the clock forward (or back, when negative), in either mode.
    void Advance(double seconds);
    // Switching keeps the current reading: a manual clock starts at the time it showed.
    void SetManual(bool manual);
    bool IsManual() const { return m_Manual; }

private:
    static DateTime SystemNow();

    bool m_Manual = false;
    // The manual clock's starting point; the system clock takes its place when not manual.
    DateTime m_ManualStart;
    // Kept in seconds rather than whole milliseconds so that many small frame steps add up exactly.
    double m_OffsetSeconds = 0.0;
};

}  // namespace engine
