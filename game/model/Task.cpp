/*
 * Builds one task from its table row and the progress saved for its day, and stores progress and
 * the reward flag as they change. Since the keys begin with the day, the same ID drawn on another
 * day has its own progress.
 */
#include "game/model/Task.h"

#include <algorithm>
#include <utility>

#include "game/config/TaskConfig.h"
#include "game/model/PrefsStore.h"

namespace armory {

Task::Task(const TaskConfig& config, std::string day, int id)
    : Task(config, std::move(day), id, std::to_string(id)) {}

// Key() reads m_CurrentDay and m_ID, so both must stay declared ahead of the two stored members.
Task::Task(const TaskConfig& config, std::string day, int id, const std::string& record)
    : m_CurrentDay(std::move(day)),
      m_ID(id),
      m_TaskDes(config.GetTaskDes(record)),
      m_TaskAdOrNo(config.GetTaskAdOrNo(record)),
      m_TaskType(config.GetTaskType(record)),
      m_CompeletedNum(config.GetCompletedNum(record)),
      m_RewardType(config.GetRewardType(record)),
      m_RewardNum(config.GetRewardNum(record)),
      m_CurCompeletedNum(PrefsStore::GetInt(Key("m_CurCompeletedNum"), 0, PrefsStore::kNotNegative)),
      m_CurTaskGetGift(PrefsStore::GetBool(Key("m_CurTaskGetGift"), false)) {
    if (m_TaskType == kUnlockWeaponKind) {
        m_WeaponID = m_CompeletedNum;
        m_CompeletedNum = 1;
    }
}

void Task::SetCurCompeletedNum(int value) {
    // With a target of 10, progress 8 plus 5 is kept as 10.
    m_CurCompeletedNum = std::min(value, m_CompeletedNum);
    PrefsStore::SetInt(Key("m_CurCompeletedNum"), m_CurCompeletedNum);
}

void Task::SetCurTaskGetGift(bool value) {
    m_CurTaskGetGift = value;
    PrefsStore::SetBool(Key("m_CurTaskGetGift"), value);
}

}  // namespace armory
