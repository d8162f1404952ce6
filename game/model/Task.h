#pragma once

#include <string>

namespace armory {

class TaskConfig;

// One of the day's tasks: its table row and its progress and reward flag for that day, stored
// under the day's date + "m_CurCompeletedNum" + ID and + "m_CurTaskGetGift" + ID.
class Task {
public:
    // Task id of the table for day ("yyyy-MM-dd"). The unlock kind (4) targets a weapon: its
    // "CompletedNum" is the weapon ID and the target becomes 1.
    Task(const TaskConfig& config, std::string day, int id);

    static constexpr int kUnlockWeaponKind = 4;

    const std::string& CurrentDay() const { return m_CurrentDay; }
    int ID() const { return m_ID; }
    const std::string& TaskDes() const { return m_TaskDes; }
    // 0 ordinary, anything else an advertising task.
    int TaskAdOrNo() const { return m_TaskAdOrNo; }
    int TaskType() const { return m_TaskType; }
    int CompeletedNum() const { return m_CompeletedNum; }
    // 0 gold, 1 diamonds, 2 stamina.
    int RewardType() const { return m_RewardType; }
    // Diamonds or stamina to grant; for gold a multiple of the board's gun price.
    float RewardNum() const { return m_RewardNum; }
    // The weapon to unlock (kind 4 only).
    int WeaponID() const { return m_WeaponID; }

    int CurCompeletedNum() const { return m_CurCompeletedNum; }
    // Stored, never above the target.
    void SetCurCompeletedNum(int value);
    bool CurTaskGetGift() const { return m_CurTaskGetGift; }
    void SetCurTaskGetGift(bool value);

    // Finished and its reward still waiting.
    bool CompleteAndNoGeted() const { return m_CurCompeletedNum >= m_CompeletedNum && !m_CurTaskGetGift; }

private:
    Task(const TaskConfig& config, std::string day, int id, const std::string& record);
    std::string Key(const char* name) const { return m_CurrentDay + name + std::to_string(m_ID); }

    std::string m_CurrentDay;
    int m_ID;
    std::string m_TaskDes;
    int m_TaskAdOrNo;
    int m_TaskType;
    int m_CompeletedNum;
    int m_RewardType;
    float m_RewardNum;
    int m_WeaponID = 0;
    int m_CurCompeletedNum;
    bool m_CurTaskGetGift;
};

}  // namespace armory
