/*
 * Combines a level's fixed table data with its saved progress, and writes each change of progress
 * straight back to the store.
 */
#include "game/model/Level.h"

#include "game/config/LevelConfigData.h"
#include "game/model/PrefsStore.h"

namespace armory {

// Key reads m_ID, so m_ID must stay declared ahead of the stored members. Level 10003 finds its
// lock under "LEVEL_m_Locked10003"; with nothing saved it starts locked.
Level::Level(const LevelConfigData& data, int id)
    : m_ID(id),
      m_MapName(data.GetMapID(std::to_string(id))),
      m_TryUseWeaponID(data.GetTryGun(std::to_string(id))),
      m_Locked(PrefsStore::GetBool(Key("LEVEL_m_Locked"), true)),
      m_Complete(PrefsStore::GetBool(Key("LEVEL_m_Complete"), false)),
      m_PlayTimes(PrefsStore::GetInt(Key("LEVEL_m_PlayTimes"), 0, PrefsStore::kNotNegative)) {}

void Level::SetLocked(bool value) {
    m_Locked = value;
    PrefsStore::SetBool(Key("LEVEL_m_Locked"), value);
}

void Level::SetComplete(bool value) {
    m_Complete = value;
    PrefsStore::SetBool(Key("LEVEL_m_Complete"), value);
}

void Level::SetPlayTimes(int value) {
    m_PlayTimes = value;
    PrefsStore::SetInt(Key("LEVEL_m_PlayTimes"), value);
}

}  // namespace armory
