/*
 * Initialises the task table by file name, and Validate reads back each record, with RewardNum as
 * the one float column.
 */
#include "game/config/TaskConfig.h"

namespace armory {

TaskConfig::TaskConfig(const std::string& fileName) {
    InitData(fileName);
}

void TaskConfig::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetID(key);
        GetTaskDes(key);
        GetTaskAdOrNo(key);
        GetTaskType(key);
        GetCompletedNum(key);
        GetRewardType(key);
        GetRewardNum(key);
    }
}

}  // namespace armory
