/*
 * Forwards the static accessors to the clock values held by the current engine.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::DeltaTime() { return Engine::Current().GetTime().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().GetTime().unscaledDeltaTime; }
// The sum is kept in double and narrowed only for the caller, so rounding does not build up.
float Time::TimeSinceStart() { return static_cast<float>(Engine::Current().GetTime().time); }
float Time::UnscaledTimeSinceStart() { return static_cast<float>(Engine::Current().GetTime().unscaledTime); }
std::int64_t Time::FrameCount() { return Engine::Current().GetTime().frameCount; }
float Time::TimeScale() { return Engine::Current().GetTime().timeScale; }
// Negative scales become 0; the new scale counts from the next Advance.
void Time::SetTimeScale(float scale) { Engine::Current().GetTime().timeScale = scale < 0.0f ? 0.0f : scale; }

}  // namespace engine
