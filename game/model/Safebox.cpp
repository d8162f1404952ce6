/*
 * Keeps the diamond bank's balance, lock, vanish time and state, loaded at construction and
 * written back through the setters. A deposit raises the balance and then moves the state
 * according to two thresholds, while a reset returns to the start amount without touching the lock
 * or the old vanish time.
 */
#include "game/model/Safebox.h"

#include <algorithm>

#include "engine/time/WallClock.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {
constexpr const char* kLockedKey = "m_Locked_Safebox";
constexpr const char* kDiamondKey = "m_Diamond_Safebox";
constexpr const char* kVanishTimeKey = "m_VanishTime";
constexpr const char* kTypeKey = "m_SafeBoxTYPE";
constexpr int kOpenable = 3;
constexpr int kFull = 4;
constexpr int kFresh = 1;
// A vanished box waiting for its last chance.
constexpr int kLastType = 5;
}  // namespace

Safebox::Safebox()
    : m_Locked(PrefsStore::GetBool(kLockedKey, true)),
      m_Diamond(PrefsStore::GetInt(kDiamondKey, kStartDiamond, {0, kCapacity})),
      m_VanishTime(PrefsStore::GetDateTime(kVanishTimeKey, engine::WallClock::Main().Now())),
      m_SafeBoxTYPE(PrefsStore::GetInt(kTypeKey, 0, {0, kLastType})) {}

void Safebox::SetLocked(bool value) {
    m_Locked = value;
    PrefsStore::SetBool(kLockedKey, value);
}

void Safebox::SetDiamond(int value) {
    m_Diamond = value;
    PrefsStore::SetInt(kDiamondKey, value);
}

void Safebox::SetVanishTime(const engine::DateTime& value) {
    m_VanishTime = value;
    PrefsStore::SetDateTime(kVanishTimeKey, value);
}

void Safebox::SetSafeBoxTYPE(int value) {
    m_SafeBoxTYPE = value;
    PrefsStore::SetInt(kTypeKey, value);
}

void Safebox::ResetBox() {
    SetSafeBoxTYPE(kFresh);
    SetDiamond(kStartDiamond);
}

void Safebox::SaveDiamond() {
    // A full box returns before anything is written, so further wins do not restart the vanish
    // clock.
    if (m_Diamond >= m_MaxNum) return;
    // From 150, the eighth deposit reaches 350 and makes the box openable; the seventeenth reaches
    // 575 and fills it.
    SetDiamond(std::min(m_Diamond + kDeposit, m_MaxNum));
    if (m_Diamond < m_MaxNum) {
        if (m_Diamond >= m_LinquNum) SetSafeBoxTYPE(kOpenable);
        return;
    }
    // The deadline is stored before the state that depends on it.
    SetVanishTime(engine::WallClock::Main().Now().AddSeconds(kVanishHours * 3600.0));
    SetSafeBoxTYPE(kFull);
}

}  // namespace armory
