#pragma once

#include "engine/time/DateTime.h"

namespace armory {

// The diamond bank first wins fill 25 at a time. Owned by PlayerModel; every setter writes its key
// at once. States (also the panel the safe-box view opens with): 0 never unlocked, 1 unlocked or
// reset at 150 and not yet introduced, 2 filling, 3 can be opened, 4 full and vanishing at
// VanishTime, 5 vanished with a last chance offered.
class Safebox {
public:
    Safebox();

    bool Locked() const { return m_Locked; }
    void SetLocked(bool value);
    int Diamond() const { return m_Diamond; }
    void SetDiamond(int value);
    const engine::DateTime& VanishTime() const { return m_VanishTime; }
    void SetVanishTime(const engine::DateTime& value);
    int SafeBoxTYPE() const { return m_SafeBoxTYPE; }
    void SetSafeBoxTYPE(int value);

    bool CanBuy() const { return m_Diamond >= m_LinquNum; }
    bool IsMax() const { return m_Diamond >= m_MaxNum; }
    int MaxNum() const { return m_MaxNum; }
    int LinquNum() const { return m_LinquNum; }

    // Back to a fresh box: state 1 holding 150.
    void ResetBox();
    // One first-win deposit of 25, capped at the capacity; filling up starts the 48-hour vanish clock.
    void SaveDiamond();

    static constexpr int kStartDiamond = 150;
    static constexpr int kCapacity = 575;
    static constexpr int kDeposit = 25;
    static constexpr int kVanishHours = 48;

private:
    bool m_Locked;
    int m_Diamond;
    engine::DateTime m_VanishTime;
    int m_SafeBoxTYPE;
    int m_LinquNum = 350;
    int m_MaxNum = kCapacity;
};

}  // namespace armory
