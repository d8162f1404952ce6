#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/model/Task.h"

namespace armory {

// The three daily tasks: chosen when a new calendar day starts (tasks 0-2 on the first day, 3-5 on
// the second, three drawn from the rest on every later day), their progress per day, and the flag
// behind the task button's red dot. The day is fixed when the model is built; a run past midnight
// keeps its tasks. Counts every rewarded video that paid out while it lives.
class TaskModel : public Singleton<TaskModel> {
public:
    TaskModel();
    ~TaskModel();

    // Progress hooks, one per task kind.
    void Kill(int num);
    void VictoryOnce();
    void WatchVideoOnce();
    void HeadShoot(int num);
    void UnlockedWeapon(int weaponid);
    void HeChengOnce();
    void AddDiamond(int num);
    void ZhuanPanOnce();
    // Adds num to every task of the kind, up to its target.
    void AllTaskUpdate(int tasktype, int num);

    // Marks the reward taken; paying it is the caller's job.
    void GetTaskGift(Task& task);
    // The day's task with that ID, or null.
    Task* GetTaskByID(int id);
    // Re-evaluates hasCompleted; sends "UI_Update_TaskRed" while a reward is still waiting.
    void ItemGetedUpdate();

    // True until the task list is opened for the first time; stored.
    bool TaskModel_FristClick() const { return m_TaskModel_FristClick; }
    void SetTaskModel_FristClick(bool value);

    // "yyyy-MM-dd" of the day the model was built.
    const std::string& CurrentDay() const { return m_CurrentDay; }

    // The day of the previous run.
    std::string lastDay;
    // Distinct days the app has run on, from 1.
    int day = 1;
    // The day's task IDs, e.g. "3,4,5".
    std::string taskIds;
    std::vector<Task> listTask;
    // Some task is finished and its reward not yet taken.
    bool hasCompleted = false;

private:
    bool AnyRewardWaiting() const;

    std::string m_CurrentDay;
    bool m_TaskModel_FristClick;
};

}  // namespace armory
