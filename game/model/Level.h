#pragma once

#include <string>

namespace armory {

class LevelConfigData;

// One shooting level with its stored progress; the setters of Locked, Complete and PlayTimes write
// "LEVEL_m_Locked" + ID (and so on) at once.
class Level {
public:
    // Level id from its record of the level table.
    Level(const LevelConfigData& data, int id);

    int ID() const { return m_ID; }
    // The battle HUD treats map "002" differently from the others.
    const std::string& MapName() const { return m_MapName; }
    // The gun offered as a trial here, 0 for none.
    int TryUseWeaponID() const { return m_TryUseWeaponID; }
    bool Locked() const { return m_Locked; }
    void SetLocked(bool value);
    bool Complete() const { return m_Complete; }
    void SetComplete(bool value);
    int PlayTimes() const { return m_PlayTimes; }
    void SetPlayTimes(int value);

    // Losses of this level in the current run; not stored.
    int loseNum = 0;

private:
    std::string Key(const char* name) const { return name + std::to_string(m_ID); }

    int m_ID;
    std::string m_MapName;
    int m_TryUseWeaponID;
    bool m_Locked;
    bool m_Complete;
    int m_PlayTimes;
};

}  // namespace armory
