/*
 * Tests the task list and the collecting of its rewards. The first tests change a task's progress
 * in the model, open the page on it and call the row's collect handler, then compare the player's
 * diamonds or gold. The last one needs no page: it writes a small task table for each case and
 * checks the gold amount worked out from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/TaskConfig.h"
#include "game/model/PlayerModel.h"
#include "game/model/Task.h"
#include "game/model/TaskModel.h"
#include "game/ui/TaskItem.h"
#include "game/ui/TaskView.h"
#include "tests/game/ads/AdTestWorld.h"
#include "tests/game/config/TestDataFolder.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The first day's list: 0 merge 10 times (3 x the gun price in gold), 1 win 3 levels (20
// diamonds), 2 defeat 20 enemies (15 stamina).
class TaskViewTest : public test::HomeSceneWorld {
protected:
    // Rows are found by name, "Task1" for task 1, so the tests do not depend on the order in which
    // the list shows them.
    TaskItem& Row(TaskView& view, int taskId) {
        engine::SceneObject* row = view.itemConitner->FindChild("Task" + std::to_string(taskId));
        EXPECT_NE(row, nullptr);
        return *row->GetComponent<TaskItem>();
    }
    // Refers to the task held by the model, so progress set through it before the page opens is
    // what the row shows.
    static Task& TaskOf(int id) { return *TaskModel::Instance().GetTaskByID(id); }
};

TEST_F(TaskViewTest, AnUnfinishedTaskShowsItsProgressAndCannotBeCollected) {
    TaskOf(1).SetCurCompeletedNum(2);
    TaskView& view = Open<TaskView>("TaskView");
    TaskItem& row = Row(view, 1);
    EXPECT_EQ(row.txtProgress->String(), "2/3");
    EXPECT_FLOAT_EQ(row.imgProgress->FillAmount(), 2.0f / 3.0f);
    EXPECT_EQ(row.txtRewardNum->String(), "20");
    EXPECT_TRUE(row.imgRewardTypeDiamond->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(row.imgRewardTypeGold->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(row.btnGet->Interactable());
    const int diamonds = PlayerModel::Instance().Diamond();
    // Called directly, since the disabled button would not pass a press on. The handler itself has
    // to refuse an unfinished task.
    row.OnbtnGetClick();
    Frames(2);
    EXPECT_EQ(PlayerModel::Instance().Diamond(), diamonds);
    EXPECT_FALSE(IsOpen("WindowsView"));
}

TEST_F(TaskViewTest, AFinishedTaskIsCollectedOnceAndStaysCollected) {
    TaskOf(1).SetCurCompeletedNum(3);
    // Brings hasCompleted up to date after the progress was set by hand.
    TaskModel::Instance().ItemGetedUpdate();
    ASSERT_TRUE(TaskModel::Instance().hasCompleted);
    TaskView& view = Open<TaskView>("TaskView");
    const int diamonds = PlayerModel::Instance().Diamond();
    TaskItem& row = Row(view, 1);
    ASSERT_TRUE(row.btnGet->Interactable());
    row.OnbtnGetClick();
    // Comes before a frame has passed, so the first call must mark the task as collected at once.
    row.OnbtnGetClick();
    Frames(2);
    EXPECT_EQ(PlayerModel::Instance().Diamond(), diamonds + 20) << "a second press pays nothing";
    EXPECT_TRUE(IsOpen("WindowsView"));
    EXPECT_FALSE(row.btnGet->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(row.goGeted->ActiveSelf());
    EXPECT_FALSE(TaskModel::Instance().hasCompleted);

    // After the restart the page is opened again and read through its new reference; the collected
    // mark can then come only from saved data.
    Relaunch();
    TaskView& again = Open<TaskView>("TaskView");
    EXPECT_TRUE(Row(again, 1).goGeted->ActiveSelf()) << "collected after a restart too";
}

TEST_F(TaskViewTest, AGoldRewardIsTheGunPriceTimesItsMultiple) {
    TaskOf(0).SetCurCompeletedNum(10);
    TaskView& view = Open<TaskView>("TaskView");
    const Decimal gold = PlayerModel::Instance().Gold();
    // The multiple is 3 and the text 300, so the gun price here is 100.
    EXPECT_EQ(Row(view, 0).txtRewardNum->String(), "300");
    Row(view, 0).OnbtnGetClick();
    EXPECT_EQ(PlayerModel::Instance().Gold(), gold + 300);
}

// A task table of its own, for the rounding of gold multiples.
class TaskGoldTest : public test::AdTestWorld {
protected:
    test::TestDataFolder m_Data;
};

TEST_F(TaskGoldTest, GoldMultiplesAreRoundedToCentsNotTruncated) {
    struct Case {
        const char* rewardNum;
        const char* price;
        const char* gold;
    };
    // The multiple is rounded to two decimals before it meets the price: 2.005 becomes 2.01, and
    // 2.01 x 1000 is 2010, not 2005. Binary fractions hold 1.15 and 0.29 slightly too low, so
    // cutting them off would give 1.14 and 0.28, that is 1140 and 28 gold.
    for (const Case& c : {Case{"1.5", "1000", "1500"}, Case{"1.15", "1000", "1150"},
                          Case{"0.29", "100", "29"}, Case{"2.005", "1000", "2010"}}) {
        SCOPED_TRACE(c.rewardNum);
        // Each case overwrites the same table, so the config must be built after this write.
        m_Data.WriteTable("TaskConfig.txt",
                          std::string("[0]\nID=0\nTaskDes=\"Merge\"\nTaskAdOrNo=0\nTaskType=5\n") +
                              "CompletedNum=10\nRewardType=0\nRewardNum=" + c.rewardNum + "\n");
        const TaskConfig config("TaskConfig.txt");
        const Task task(config, "2026-03-01", 0);
        EXPECT_EQ(TaskItem::GoldReward(task, Decimal::Parse(c.price)), Decimal::Parse(c.gold));
    }
}

}  // namespace
}  // namespace armory
