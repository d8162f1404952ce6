#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace armory {

// A full-screen ad on screen: the scene object "AdOverlay", kept across scene switches while it is
// shown. The ad plays out over a countdown of real seconds (it keeps running while the game is
// paused); a rewarded ad pays when the countdown ends. Close() takes the ad down at any time; the
// close button of the overlay's view calls it.
class FullScreenAdOverlay : public engine::Component {
public:
    static constexpr const char* kObjectName = "AdOverlay";

    // Puts up the overlay. onPlayedOut runs once when the countdown ends, onClosed once on Close().
    static FullScreenAdOverlay& Open(float countdownSeconds, std::function<void()> onPlayedOut,
                                     std::function<void()> onClosed);
    // The overlay on screen, or nullptr.
    static FullScreenAdOverlay* Current();

    void Close();

    float RemainingSeconds() const;
    bool PlayedOut() const { return m_PlayedOut; }

    void OnDestroy() override;

private:
    engine::Routine Countdown(float seconds);

    double m_EndsAt = 0.0;
    bool m_PlayedOut = false;
    bool m_Closed = false;
    std::function<void()> m_OnPlayedOut;
    std::function<void()> m_OnClosed;
};

}  // namespace armory
