/*
 * Picks the day's tasks, rebuilds them with their saved progress and advances them as game events
 * arrive. Construction settles the day counter and the ID string, parses that string into
 * listTask, and then subscribes to the rewarded-video event. The event methods pass a kind and an
 * amount to one shared update, except weapon unlocks, which match on the weapon. Progress can only
 * raise hasCompleted; the recount after a reward is taken can also lower it.
 */
#include "game/model/TaskModel.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/WallClock.h"
#include "game/ads/SDKMgr.h"
#include "game/config/TaskConfig.h"
#include "game/core/Dispatcher.h"
#include "game/core/UtilTools.h"
#include "game/model/PrefsStore.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {

constexpr const char* kFristClickKey = "TaskModel_FristClick";
constexpr const char* kLastDayKey = "TaskModel_lastDay";
constexpr const char* kDayKey = "TaskModel_day";
constexpr const char* kTaskIdsKey = "TaskModel_taskIds";

// Tasks 0-5 are the first two days' fixed tasks; the daily draw takes from the rest.
constexpr int kLastFixedTask = 5;

// Compared with the table's task type. Value 4 is absent because it is Task::kUnlockWeaponKind,
// which is matched by weapon instead.
enum TaskKind {
    kKill = 0,
    kVictory = 1,
    kWatchVideo = 2,
    kHeadShoot = 3,
    kHeCheng = 5,
    kAddDiamond = 6,
    kZhuanPan = 7,
};

// One ID from pool at a uniformly drawn index, taken out of the pool when take is set.
void DrawFrom(std::vector<int>& pool, bool take, std::vector<int>& drawn) {
    // An empty pool adds nothing, so the day can end up with fewer than three tasks.
    if (pool.empty()) {
        engine::Log::Error("TaskConfig has too few tasks above {} for the daily draw", kLastFixedTask);
        return;
    }
    // Relies on Range leaving out its upper bound, since size() itself would index past the end.
    const int at = engine::Random::Current().Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[static_cast<std::size_t>(at)]);
    if (take) pool.erase(pool.begin() + at);
}

// Three tasks: one ordinary and two advertising ones a little under half of the days, otherwise
// three advertising ones; the advertising tasks are distinct.
std::string DrawTaskIds(std::vector<int> ordinary, std::vector<int> advertising) {
    std::vector<int> drawn;
    int advertisingCount = 3;
    // Of the values 0 to 99, the 49 from 51 up take this branch.
    if (engine::Random::Current().Range(0, 100) > 50) {
        // Only one ordinary task is drawn, so it need not leave its pool.
        DrawFrom(ordinary, false, drawn);
        advertisingCount = 2;
    }
    for (int i = 0; i < advertisingCount; ++i) DrawFrom(advertising, true, drawn);
    std::string ids;
    for (const int id : drawn) {
        // A comma goes before each ID but the first, the form the constructor parses: 7, 12 and 9
        // become "7,12,9".
        if (!ids.empty()) ids += ',';
        ids += std::to_string(id);
    }
    return ids;
}

}  // namespace

TaskModel::TaskModel()
    : m_CurrentDay(UtilTools::ToTimeYYYYMMDD(engine::WallClock::Main().Now())),
      m_TaskModel_FristClick(PrefsStore::GetBool(kFristClickKey, true)) {
    const TaskConfig config("TaskConfig.txt");
    std::vector<int> ordinary;
    std::vector<int> advertising;
    // An ID must be below the table's row count to enter a pool; numbers without a row are
    // skipped.
    for (int id = kLastFixedTask + 1; id < config.GetDataNum(); ++id) {
        const std::string record = std::to_string(id);
        if (!config.HasKey(record)) continue;
        (config.GetTaskAdOrNo(record) == 0 ? ordinary : advertising).push_back(id);
    }

    // Without a stored day the default is today, so a first run keeps day 1 and gets the tasks
    // "0,1,2".
    lastDay = PrefsStore::GetString(kLastDayKey, m_CurrentDay);
    // The upper bound of INT_MAX - 1 leaves room for the increment below.
    day = PrefsStore::GetInt(kDayKey, 1, {1, INT_MAX - 1});
    // Any difference counts, so a clock set back to an earlier date also starts a new day.
    if (lastDay != m_CurrentDay) {
        // However many calendar days were skipped, this is one more day of play.
        ++day;
        PrefsStore::SetInt(kDayKey, day);
        PrefsStore::SetString(kLastDayKey, m_CurrentDay);
        taskIds = day == 2 ? "3,4,5" : DrawTaskIds(std::move(ordinary), std::move(advertising));
    } else {
        PrefsStore::SetString(kLastDayKey, m_CurrentDay);
        // Another run on the same day reuses the stored IDs instead of drawing again.
        taskIds = day == 1 ? "0,1,2" : PrefsStore::GetString(kTaskIdsKey);
    }

    const int unlockedMax = WeaponModel::Instance().GetUnlockedMaxWeapon();
    std::string_view rest = taskIds;
    while (!rest.empty()) {
        const std::string_view part = rest.substr(0, rest.find(','));
        // The + 1 drops the comma as well, and min covers the last part, which has none: "3,4,5"
        // shrinks to "4,5", then "5", then empty.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
        int id = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part must be a number: "4x" stops at the x and is skipped, as is an empty
        // part.
        if (error != std::errc() || stop != part.data() + part.size() || !config.HasKey(std::to_string(id))) {
            engine::Log::Error("Save key {} names task \"{}\", which TaskConfig does not have; skipped",
                               kTaskIdsKey, part);
            continue;
        }
        Task& task = listTask.emplace_back(config, m_CurrentDay, id);
        // A target at or below the highest unlocked weapon counts as already unlocked, so such a
        // task starts out finished.
        if (task.TaskType() == Task::kUnlockWeaponKind && unlockedMax >= task.WeaponID()) {
            task.SetCurCompeletedNum(1);
        }
    }
    PrefsStore::SetString(kTaskIdsKey, taskIds);

    // The handler captures this, so the destructor must remove it before the model goes away.
    SDKMgr::WatchVideoSuss.Add(this, [this] { WatchVideoOnce(); });
    hasCompleted = AnyRewardWaiting();
}

TaskModel::~TaskModel() {
    SDKMgr::WatchVideoSuss.Remove(this);
}

void TaskModel::Kill(int num) {
    AllTaskUpdate(kKill, num);
}
void TaskModel::VictoryOnce() {
    AllTaskUpdate(kVictory, 1);
}
void TaskModel::WatchVideoOnce() {
    AllTaskUpdate(kWatchVideo, 1);
}
void TaskModel::HeadShoot(int num) {
    AllTaskUpdate(kHeadShoot, num);
}
void TaskModel::HeChengOnce() {
    AllTaskUpdate(kHeCheng, 1);
}
void TaskModel::AddDiamond(int num) {
    AllTaskUpdate(kAddDiamond, num);
}
void TaskModel::ZhuanPanOnce() {
    AllTaskUpdate(kZhuanPan, 1);
}

// Repeated unlocks of one weapon do no harm, because the setter caps progress at the target of 1.
void TaskModel::UnlockedWeapon(int weaponid) {
    for (Task& task : listTask) {
        if (task.TaskType() == Task::kUnlockWeaponKind && task.WeaponID() == weaponid) {
            task.SetCurCompeletedNum(task.CurCompeletedNum() + 1);
        }
    }
    for (const Task& task : listTask) {
        if (task.TaskType() == Task::kUnlockWeaponKind && task.CompleteAndNoGeted()) hasCompleted = true;
    }
}

void TaskModel::AllTaskUpdate(int tasktype, int num) {
    for (Task& task : listTask) {
        if (task.TaskType() != tasktype) continue;
        // The setter caps and stores the sum. A finished task can be counted again without passing
        // its target.
        task.SetCurCompeletedNum(task.CurCompeletedNum() + num);
        if (task.CompleteAndNoGeted()) hasCompleted = true;
    }
}

void TaskModel::GetTaskGift(Task& task) {
    // The flag has to be set before the recount, or this task would still count as waiting.
    task.SetCurTaskGetGift(true);
    ItemGetedUpdate();
}

// The pointer refers into listTask and stays valid only while that list is not resized.
Task* TaskModel::GetTaskByID(int id) {
    const auto found =
        std::find_if(listTask.begin(), listTask.end(), [id](const Task& task) { return task.ID() == id; });
    return found == listTask.end() ? nullptr : &*found;
}

void TaskModel::ItemGetedUpdate() {
    hasCompleted = AnyRewardWaiting();
    if (hasCompleted) Dispatcher::Instance().Notify("UI_Update_TaskRed");
}

void TaskModel::SetTaskModel_FristClick(bool value) {
    m_TaskModel_FristClick = value;
    PrefsStore::SetBool(kFristClickKey, value);
}

bool TaskModel::AnyRewardWaiting() const {
    return std::any_of(listTask.begin(), listTask.end(),
                       [](const Task& task) { return task.CompleteAndNoGeted(); });
}

}  // namespace armory
