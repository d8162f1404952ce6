#pragma once

#include <string>

#include "game/config/BaseData.h"
#include "game/config/BaseData.h"

namespace armory {

// "TaskConfig.txt": the daily tasks, IDs 0..GetDataNum()-1. Tasks 0-5 are the fixed tasks of the
// first two days; the daily draw takes from the rest.
class TaskConfig : public BaseData {
public:
    explicit TaskConfig(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    int GetID(const std::string& key) const { return GetInt(key, "ID"); }
    std::string GetTaskDes(const std::string& key) const { return GetQuoted(key, "TaskDes"); }
    // 0 ordinary, anything else an advertising task.
    int GetTaskAdOrNo(const std::string& key) const { return GetInt(key, "TaskAdOrNo"); }
    int GetTaskType(const std::string& key) const { return GetInt(key, "TaskType"); }
    // The target count; for the unlock kind the weapon ID to reach.
    int GetCompletedNum(const std::string& key) const { return GetInt(key, "CompletedNum"); }
    // 0 gold, 1 diamonds, 2 stamina.
    int GetRewardType(const std::string& key) const { return GetInt(key, "RewardType"); }
    // Diamonds or stamina; for gold a multiple of the board's current gun price.
    float GetRewardNum(const std::string& key) const { return GetFloat(key, "RewardNum"); }
};

}  // namespace armory
