/*
 * Runs one full-screen ad from opening to closing. Open creates the scene object, stores the
 * callbacks and starts the countdown, which marks the ad as played out and runs the first
 * callback; Close can come before or after that and runs the second. One file-wide reference holds
 * the current overlay: Open sets it, Close or OnDestroy clears it.
 */
#include "game/ads/sdk/FullScreenAdOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/time/Time.h"

namespace armory {

namespace {
engine::Ref<FullScreenAdOverlay> s_Current;
}

FullScreenAdOverlay& FullScreenAdOverlay::Open(float countdownSeconds, std::function<void()> onPlayedOut,
                                               std::function<void()> onClosed) {
    engine::SceneObject& object = engine::SceneObject::Create(kObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    FullScreenAdOverlay& overlay = object.AddComponent<FullScreenAdOverlay>();
    overlay.m_OnPlayedOut = std::move(onPlayedOut);
    overlay.m_OnClosed = std::move(onClosed);
    overlay.m_EndsAt = engine::Time::UnscaledTimeSinceStart() + countdownSeconds;
    s_Current = &overlay;
    overlay.StartRoutine(overlay.Countdown(countdownSeconds));
    return overlay;
}

FullScreenAdOverlay* FullScreenAdOverlay::Current() {
    return s_Current.Get();
}

engine::Routine FullScreenAdOverlay::Countdown(float seconds) {
    co_await engine::Wait::UnscaledSeconds(seconds);
    m_PlayedOut = true;
    if (m_OnPlayedOut) m_OnPlayedOut();
}

void FullScreenAdOverlay::Close() {
    if (m_Closed) return;
    m_Closed = true;
    // Closing early stops the countdown here, so onPlayedOut does not run afterwards.
    StopAllRoutines();
    if (s_Current == this) s_Current = nullptr;
    engine::SceneObject::Destroy(&GetSceneObject());
    // Runs last, when Current() no longer returns this overlay, so the callback can open another
    // one.
    if (m_OnClosed) m_OnClosed();
}

float FullScreenAdOverlay::RemainingSeconds() const {
    if (m_PlayedOut) return 0.0f;
    return std::max(0.0f, static_cast<float>(m_EndsAt - engine::Time::UnscaledTimeSinceStart()));
}

void FullScreenAdOverlay::OnDestroy() {
    // The comparison keeps a late destruction from clearing a newer overlay's entry.
    if (s_Current == this) s_Current = nullptr;
}

}  // namespace armory
