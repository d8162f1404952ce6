/*
 * Builds the level list from the config table and moves the current position through it, unlocking
 * levels on the way.
 */
#include "game/model/LevelModel.h"

#include "engine/core/Log.h"
#include "game/config/LevelConfigData.h"

namespace armory {

LevelModel::LevelModel() {
    const LevelConfigData data("LevelConfigData.txt");
    const int count = data.GetDataNum();
    engine::Log::Info("LevelModel__{}", count);
    m_LevelList.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) m_LevelList.emplace_back(data, kFirstLevelID - 1 + n);
    // The first level is open from the start. An empty table makes at() throw here.
    m_LevelList.at(0).SetLocked(false);
    for (std::size_t i = 0; i < m_LevelList.size(); ++i) {
        // The last unlocked level wins: with 10001 to 10004 open, the index ends at 3.
        if (!m_LevelList[i].Locked()) m_CurrentIndex = i;
    }
}

void LevelModel::GotoNextLevel() {
    if (!HasNext()) return;
    ++m_CurrentIndex;
    CurrentLevel().SetLocked(false);
}

void LevelModel::PassLevel() {
    CurrentLevel().SetComplete(true);
    // Winning the last level only marks it complete.
    if (HasNext()) m_LevelList[m_CurrentIndex + 1].SetLocked(false);
}

bool LevelModel::SetLevelByID(int levelid) {
    for (std::size_t i = 0; i < m_LevelList.size(); ++i) {
        if (m_LevelList[i].ID() == levelid) {
            m_CurrentIndex = i;
            return true;
        }
    }
    return false;
}

}  // namespace armory
