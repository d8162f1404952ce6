/*
 * Picks the banner and voice for a kill from the time since the previous one.
 */
#include "game/battle/KillStreak.h"

#include <array>

namespace armory {

KillStreak::Call KillStreak::OnKill(bool headShot, float now) {
    Call call = headShot ? Call{kHeadShotBanner, "vo_headshot"} : Call{kKillBanner, ""};
    if (now - m_LastKillTime <= kStreakSeconds) {
        constexpr std::array<Call, 3> kSteps = {Call{2, "vo_kill2"}, Call{3, "vo_kill3"},
                                                Call{4, "vo_kill4"}};
        // Kills at 0, 3, 6, 9 and 12 s: the first resets the count, the second has k = 0 and keeps
        // its plain call, and the next three have k = 1 to 3. A sixth is plain again. A streak
        // call replaces the headshot call.
        const int k = m_KillNum++;
        if (k >= 1 && k <= 3) call = kSteps[static_cast<std::size_t>(k - 1)];
    } else {
        m_KillNum = 0;
    }
    m_LastKillTime = now;
    return call;
}

}  // namespace armory
