#pragma once

#include <cstddef>
#include <vector>

#include "game/core/Singleton.h"
#include "game/model/Level.h"

namespace armory {

// The shooting levels in their fixed order (entry n - 1 is level 10000 + n), which are unlocked
// and won, and the level played next. The current level is not stored: every start resumes at
// the furthest level reached.
class LevelModel : public Singleton<LevelModel> {
public:
    LevelModel();

    static constexpr int kFirstLevelID = 10001;

    int LevelCount() const { return static_cast<int>(m_LevelList.size()); }
    std::vector<Level>& LevelList() { return m_LevelList; }
    const std::vector<Level>& LevelList() const { return m_LevelList; }
    Level& CurrentLevel() { return m_LevelList[m_CurrentIndex]; }
    const Level& CurrentLevel() const { return m_LevelList[m_CurrentIndex]; }
    int GetCurrentIndex() const { return static_cast<int>(m_CurrentIndex); }

    // The next level becomes current and unlocked; nothing happens on the last level.
    void GotoNextLevel();
    // The current level is won: complete, and the next one unlocked, staying on this one.
    void PassLevel();
    // Plays levelid next, for this run only; false (and no change) when there is no such level.
    bool SetLevelByID(int levelid);

    // Losses since the last win in this run; not stored.
    int loseNum = 0;

private:
    bool HasNext() const { return m_CurrentIndex + 1 < m_LevelList.size(); }

    std::vector<Level> m_LevelList;
    std::size_t m_CurrentIndex = 0;
};

}  // namespace armory
