#pragma once

#include <limits>
#include <string_view>

namespace armory {

// The kill banner and announcer voice of each of the player's kills. Kills at most five seconds
// apart form a streak: the third, fourth and fifth kill in a row get the streak banners and voices.
class KillStreak {
public:
    static constexpr float kStreakSeconds = 5.0f;
    // Banner indices into the HUD's kill sprites.
    static constexpr int kHeadShotBanner = 0;
    static constexpr int kKillBanner = 1;

    struct Call {
        int banner;
        // Empty: no voice.
        std::string_view voice;
    };

    Call OnKill(bool headShot, float now);

private:
    // No kill yet: the first one never continues a streak.
    float m_LastKillTime = -std::numeric_limits<float>::infinity();
    int m_KillNum = 0;
};

}  // namespace armory
