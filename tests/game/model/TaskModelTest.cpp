/*
 * Checks the daily tasks: which ones a day gets, how game events advance them, and how rewards are
 * taken and remembered. The fixture stops the wall clock at a fixed morning and writes a small
 * task table, and its helpers build a save with a chosen last day, day counter and task list. The
 * next Instance call builds the model from that save, so each scenario starts by resetting the
 * singletons. Progress and taken rewards are stored under keys that begin with the date, which is
 * how one day's state stays apart from the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/ads/SDKMgr.h"
#include "game/core/Dispatcher.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/PlayerModel.h"
#include "game/model/TaskModel.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

using engine::DateTime;
using Ids = std::vector<int>;

// The key prefix and the stored last day expected throughout, 2024-05-03, come from this time.
const DateTime kToday = DateTime::FromCivil(2024, 5, 3, 9, 0, 0);

struct TaskRow {
    int id, adOrNo, type, completed;
};

// 0-5 the fixed tasks, 6-7 ordinary and 8-11 advertising tasks for the daily draw.
const std::vector<TaskRow> kTasks = {
    {0, 0, 0, 50}, {1, 0, 1, 3}, {2, 0, 2, 2},  {3, 0, 4, 3}, {4, 0, 3, 10},  {5, 1, 5, 10},
    {6, 0, 6, 20}, {7, 0, 7, 2}, {8, 1, 0, 30}, {9, 1, 2, 3}, {10, 1, 4, 12}, {11, 1, 6, 50},
};

// Writes the rows above in the table's own format. The reward is the same for all tasks, since
// only the reading of it is checked.
std::string TaskTable() {
    std::string text;
    for (const TaskRow& row : kTasks) {
        const std::string id = std::to_string(row.id);
        text += "[" + id + "]\nID=" + id + "\nTaskDes=\"Task " + id +
                "\"\nTaskAdOrNo=" + std::to_string(row.adOrNo) + "\nTaskType=" + std::to_string(row.type) +
                "\nCompletedNum=" + std::to_string(row.completed) + "\nRewardType=1\nRewardNum=2.5\n";
    }
    return text;
}

// Takes the table from the game's own data folder. Binary mode keeps the line ends as they are in
// the file.
std::string ShippedTable(const char* file) {
    std::ifstream in(engine::AssetPaths::StreamingAssetsDir() / "Datas" / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TaskModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        // The unlock tasks refer to real guns, so the weapon table is a copy of the shipped one
        // while the task table is made up.
        m_Data.WriteTable("WeaponData.txt", m_ShippedWeapons);
        m_Data.WriteTable("TaskConfig.txt", TaskTable());
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kToday);
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        // The clock is shared by the whole process, so its mode and time are put back for other
        // tests.
        engine::WallClock::Main() = m_SavedClock;
    }

    // A fresh save whose last run was on lastDay, with the day counter and the stored task IDs.
    void SaveOf(const DateTime& lastDay, int day, const std::string& ids) {
        // The old model goes before the store is emptied, so the next Instance call sees only the
        // save written here.
        SingletonRegistry::ResetAll();
        m_Store.DeleteAll();
        // The first ten characters are the date without the time, 2024-05-03, the form in which
        // the model keeps its last day.
        m_Store.SetString("TaskModel_lastDay", lastDay.ToString().substr(0, 10));
        m_Store.SetInt("TaskModel_day", day);
        m_Store.SetString("TaskModel_taskIds", ids);
    }
    // The reference is valid until the next reset of the singletons, and each further call of this
    // helper does such a reset.
    TaskModel& RunAfter(const DateTime& lastDay, int day, const std::string& ids) {
        SaveOf(lastDay, day, ids);
        return TaskModel::Instance();
    }
    // Today's tasks are ids, on a later day.
    TaskModel& Today(const std::string& ids) { return RunAfter(kToday, 4, ids); }

    static Ids TaskIDs(const TaskModel& model) {
        Ids ids;
        for (const Task& task : model.listTask) ids.push_back(task.ID());
        return ids;
    }
    // The ID must be one of today's tasks, because an unknown one gives a null pointer.
    static int Progress(int id) { return TaskModel::Instance().GetTaskByID(id)->CurCompeletedNum(); }

    int m_RedDots = 0;
    // Declared above m_Data so that the shipped text is read before the test folder is set up.
    const std::string m_ShippedWeapons = ShippedTable("WeaponData.txt");
    // Copied while the fixture is constructed, before SetUp switches the clock to manual.
    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    test::TestDataFolder m_Data;
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(TaskModelTest, TheDayDecidesTheTasks) {
    struct Case {
        const char* name;
        // Left empty for a first run, which starts from a store without any entries.
        std::optional<DateTime> lastDay;
        int storedDay;
        std::string storedIds;
        int day;
        Ids tasks;
    };
    // The day counter goes up by one when the date has changed, however many days lie between:
    // five days away turns day 1 into day 2. Days 1 and 2 have fixed tasks. From day 3 on the
    // stored list is used as it stands, in its order, so on the same day an empty list is not
    // filled again, and in "8,40,x,9" only 8 and 9 remain.
    const std::vector<Case> cases = {
        {"first run ever", std::nullopt, 1, "", 1, {0, 1, 2}},
        {"again on the first day", kToday, 1, "0,1,2", 1, {0, 1, 2}},
        {"the next calendar day", kToday.AddDays(-1), 1, "0,1,2", 2, {3, 4, 5}},
        {"several days skipped count as one", kToday.AddDays(-5), 1, "0,1,2", 2, {3, 4, 5}},
        {"again on the second day", kToday, 2, "3,4,5", 2, {3, 4, 5}},
        {"again on a later day", kToday, 4, "11,9,8", 4, {11, 9, 8}},
        {"a later day without stored tasks", kToday, 3, "", 3, {}},
        {"stored tasks the table lacks are skipped", kToday, 3, "8,40,x,9", 3, {8, 9}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.lastDay) {
            SaveOf(*test.lastDay, test.storedDay, test.storedIds);
        } else {
            SingletonRegistry::ResetAll();
            m_Store.DeleteAll();
        }
        const TaskModel& model = TaskModel::Instance();
        EXPECT_EQ(model.day, test.day);
        EXPECT_EQ(TaskIDs(model), test.tasks);
        EXPECT_EQ(m_Store.GetString("TaskModel_taskIds"), model.taskIds);
        EXPECT_EQ(m_Store.GetString("TaskModel_lastDay"), "2024-05-03");
        // The default 1 lets a counter that was not written count as the first day.
        EXPECT_EQ(m_Store.GetInt("TaskModel_day", 1), test.day);
        EXPECT_EQ(model.CurrentDay(), "2024-05-03");
    }
}

// Yesterday was day 2, so each run reaches day 3 and has to draw. The draw is random, so the test
// checks its rules over 40 runs instead of one fixed result: at most one ordinary task, and only
// in first place, then two or three advertising tasks.
TEST_F(TaskModelTest, LaterDaysDrawThreeTasksFromTheRest) {
    const std::set<int> ordinary = {6, 7};
    const std::set<int> advertising = {8, 9, 10, 11};
    int withOrdinary = 0;
    for (int run = 0; run < 40; ++run) {
        const TaskModel& model = RunAfter(kToday.AddDays(-1), 2, "3,4,5");
        EXPECT_EQ(model.day, 3);
        const Ids ids = TaskIDs(model);
        ASSERT_EQ(ids.size(), 3u) << model.taskIds;
        const bool firstOrdinary = ordinary.contains(ids[0]);
        withOrdinary += firstOrdinary ? 1 : 0;
        // Putting the advertising tasks in a set removes duplicates, so a repeated one shows up as
        // a smaller size in the next check.
        const std::set<int> ads(ids.begin() + (firstOrdinary ? 1 : 0), ids.end());
        EXPECT_EQ(ads.size(), firstOrdinary ? 2u : 3u) << "advertising tasks are distinct: " << model.taskIds;
        for (const int id : ads) EXPECT_TRUE(advertising.contains(id)) << model.taskIds;
        EXPECT_EQ(m_Store.GetString("TaskModel_taskIds"), model.taskIds);
    }
    // Both outcomes must occur at least once: a draw that always or never took an ordinary task
    // would fail here.
    EXPECT_GT(withOrdinary, 0);
    EXPECT_LT(withOrdinary, 40);
}

TEST_F(TaskModelTest, ProgressIsCappedStoredPerDayAndFinishesTheTask) {
    // No day counter is stored, so the model takes this as the first day with tasks 0, 1 and 2.
    m_Store.SetString("TaskModel_lastDay", "2024-05-03");
    m_Store.SetInt("2024-05-03m_CurCompeletedNum0", 45);
    // 3 is exactly what task 1 needs, so if yesterday's entry counted, the task would be finished
    // and hasCompleted would already be set.
    m_Store.SetInt("2024-05-02m_CurCompeletedNum1", 3);
    TaskModel& model = TaskModel::Instance();
    ASSERT_EQ(TaskIDs(model), (Ids{0, 1, 2}));
    EXPECT_EQ(Progress(1), 0) << "yesterday's progress does not count today";
    EXPECT_FALSE(model.hasCompleted);

    // 45 and 12 make 57, which is capped at the 50 that task 0 asks for, in the model and in the
    // store.
    model.Kill(12);
    EXPECT_EQ(Progress(0), 50);
    EXPECT_EQ(m_Store.GetInt("2024-05-03m_CurCompeletedNum0"), 50);
    EXPECT_TRUE(model.hasCompleted);

    SingletonRegistry::ResetAll();
    EXPECT_EQ(Progress(0), 50);
    EXPECT_TRUE(TaskModel::Instance().hasCompleted) << "a waiting reward is found again at start";
}

// All tasks are active at once, one for each kind of event, so a hook that advanced a wrong kind
// would show in the loop below. Task 3 is left out because unlocking a gun has its own test.
TEST_F(TaskModelTest, EachHookAdvancesOnlyItsKind) {
    struct Case {
        const char* name;
        std::function<void()> hook;
        int task;
        int progress;
    };
    // Each hook asks for the model only when it is called. The model is rebuilt for every case, so
    // a reference taken here would be stale. The 30 diamonds end as 20 because that is the target
    // of task 6.
    const std::vector<Case> cases = {
        {"kills", [] { TaskModel::Instance().Kill(7); }, 0, 7},
        {"wins", [] { TaskModel::Instance().VictoryOnce(); }, 1, 1},
        {"a rewarded video that paid out", [] { SDKMgr::WatchVideoSuss.Invoke(); }, 2, 1},
        {"head shots", [] { TaskModel::Instance().HeadShoot(4); }, 4, 4},
        {"merges", [] { TaskModel::Instance().HeChengOnce(); }, 5, 1},
        {"diamonds gained by the player", [] { PlayerModel::Instance().AddDiamond(30); }, 6, 20},
        {"wheel spins", [] { TaskModel::Instance().ZhuanPanOnce(); }, 7, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // This also empties the store, so progress from the previous case cannot add to the next.
        const TaskModel& model = Today("0,1,2,4,5,6,7");
        test.hook();
        for (const Task& task : model.listTask) {
            EXPECT_EQ(task.CurCompeletedNum(), task.ID() == test.task ? test.progress : 0)
                << "task " << task.ID();
        }
        EXPECT_EQ(m_Store.GetInt("2024-05-03m_CurCompeletedNum" + std::to_string(test.task)), test.progress);
    }
}

TEST_F(TaskModelTest, UnlockTasksFinishWhenTheirGunIsReached) {
    SaveOf(kToday, 4, "3,10");
    m_Store.SetString("m_Locked3", "false");
    TaskModel& model = TaskModel::Instance();
    const Task& reached = *model.GetTaskByID(3);
    const Task& ahead = *model.GetTaskByID(10);
    // For an unlock task the table's target number is the gun's ID, and the target itself becomes
    // 1. Row 3 holds 3 and row 10 holds 12.
    EXPECT_EQ(reached.WeaponID(), 3);
    EXPECT_EQ(reached.CompeletedNum(), 1);
    EXPECT_EQ(reached.CurCompeletedNum(), 1) << "the gun was already unlocked";
    // The finished state was found while the model was being built, and it is stored right then.
    EXPECT_EQ(m_Store.GetInt("2024-05-03m_CurCompeletedNum3"), 1);
    EXPECT_TRUE(model.hasCompleted);

    EXPECT_EQ(ahead.WeaponID(), 12);
    // Gun 11 comes before the wanted 12 and does not count. The repeated unlock of 12 must not
    // take the progress beyond 1.
    model.UnlockedWeapon(11);
    EXPECT_EQ(ahead.CurCompeletedNum(), 0);
    model.UnlockedWeapon(12);
    model.UnlockedWeapon(12);
    EXPECT_EQ(ahead.CurCompeletedNum(), 1);
    EXPECT_TRUE(ahead.CompleteAndNoGeted());

    // Not yet reached when the day's tasks were built: the unlock hook finishes it.
    TaskModel& fresh = Today("3");
    EXPECT_FALSE(fresh.hasCompleted);
    fresh.UnlockedWeapon(3);
    EXPECT_TRUE(fresh.hasCompleted);
}

TEST_F(TaskModelTest, TakingTheLastWaitingRewardClearsTheRedDot) {
    // Task 1 needs three wins and task 7 two wheel spins, so the calls below finish both.
    TaskModel& model = Today("1,7");
    Dispatcher::Instance().AddObserver(engine::SceneObject::Create("TaskButton"), "UI_Update_TaskRed",
                                       [this](EventRecord*) { ++m_RedDots; });
    for (int win = 0; win < 3; ++win) model.VictoryOnce();
    model.ZhuanPanOnce();
    model.ZhuanPanOnce();
    ASSERT_TRUE(model.hasCompleted);
    EXPECT_EQ(m_RedDots, 0) << "progress alone sends nothing";

    // The reward of task 7 is still waiting, so the flag stays set and one event is sent. Taking
    // that last reward clears the flag and sends no event.
    model.GetTaskGift(*model.GetTaskByID(1));
    EXPECT_EQ(m_Store.GetString("2024-05-03m_CurTaskGetGift1"), "true");
    EXPECT_TRUE(model.hasCompleted);
    EXPECT_EQ(m_RedDots, 1);

    model.GetTaskGift(*model.GetTaskByID(7));
    EXPECT_FALSE(model.hasCompleted);
    EXPECT_EQ(m_RedDots, 1) << "nothing left: no event";

    // A win after the reward was taken must neither raise the progress above 3 nor set the flag
    // again.
    model.VictoryOnce();
    EXPECT_EQ(Progress(1), 3);
    EXPECT_FALSE(model.hasCompleted) << "progress after the reward has no effect";
    EXPECT_EQ(model.GetTaskByID(99), nullptr);

    // The taken reward is read back from its dated key, so the new model does not offer it a
    // second time.
    SingletonRegistry::ResetAll();
    EXPECT_TRUE(TaskModel::Instance().GetTaskByID(1)->CurTaskGetGift());
    EXPECT_FALSE(TaskModel::Instance().hasCompleted);
}

TEST_F(TaskModelTest, TasksReadTheirTableRow) {
    // The model is held by the singleton registry, so the reference to its task stays valid
    // through the test.
    const Task& task = *Today("9").GetTaskByID(9);
    EXPECT_EQ(task.TaskDes(), "Task 9");
    EXPECT_EQ(task.TaskAdOrNo(), 1);
    EXPECT_EQ(task.TaskType(), 2);
    EXPECT_EQ(task.CompeletedNum(), 3);
    EXPECT_EQ(task.RewardType(), 1);
    EXPECT_FLOAT_EQ(task.RewardNum(), 2.5f);
    EXPECT_EQ(task.CurrentDay(), "2024-05-03");
}

TEST_F(TaskModelTest, FirstClickFlagAndVideoSubscriptionLiveWithTheModel) {
    // The event is static and may have other handlers, so the checks compare against the count
    // found at the start.
    const std::size_t before = SDKMgr::WatchVideoSuss.Count();
    TaskModel& model = TaskModel::Instance();
    EXPECT_EQ(SDKMgr::WatchVideoSuss.Count(), before + 1);
    EXPECT_TRUE(model.TaskModel_FristClick());
    model.SetTaskModel_FristClick(false);
    EXPECT_EQ(m_Store.GetString("TaskModel_FristClick"), "false");

    SingletonRegistry::ResetAll();
    // Resetting the model removes its handler; one left behind would be called for a model that no
    // longer exists.
    EXPECT_EQ(SDKMgr::WatchVideoSuss.Count(), before);
    EXPECT_FALSE(TaskModel::Instance().TaskModel_FristClick());
}

}  // namespace
}  // namespace armory
