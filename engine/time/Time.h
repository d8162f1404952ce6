#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Game code reads it through the static accessors; the engine owns the values.
struct Time {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;

    void Advance(float realDelta) {
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        unscaledTime += realDelta;
        time += deltaTime;
        ++frameCount;
    }

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();
    static float UnscaledTimeSinceStart();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
