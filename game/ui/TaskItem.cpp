/*
 * Init fills a row from its task, and a press on the collect button looks the task up again by ID,
 * claims it in TaskModel, pays by reward type and shows the pop-up. GoldReward serves both the
 * label and the payment, so the two agree as long as the gun price has not moved in between.
 * RefreshButton draws the button from the task's state, once at Init and again after a payout.
 */
#include "game/ui/TaskItem.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/core/ExtendTool.h"
#include "game/core/SoundManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/TaskModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/TaskView.h"

namespace armory {

ARMORY_COMPONENT(TaskItem) {
    fields.Add("btn_3", &TaskItem::btn_3);
    fields.Add("txtRewardNum", &TaskItem::txtRewardNum);
    fields.Add("imgRewardTypeGold", &TaskItem::imgRewardTypeGold);
    fields.Add("imgRewardTypeDiamond", &TaskItem::imgRewardTypeDiamond);
    fields.Add("imgRewardStamina", &TaskItem::imgRewardStamina);
    fields.Add("txtProgress", &TaskItem::txtProgress);
    fields.Add("imgProgress", &TaskItem::imgProgress);
    fields.Add("txtDes", &TaskItem::txtDes);
    fields.Add("btnGet", &TaskItem::btnGet);
    fields.Add("goGeted", &TaskItem::goGeted);
}

namespace {
// The values of Task::RewardType that a row can display and pay.
constexpr int kGoldReward = 0;
constexpr int kDiamondReward = 1;
constexpr int kStaminaReward = 2;
// Where the diamond log says task diamonds come from.
constexpr int kTaskDiamondSource = 7;
}  // namespace

// The task's number is a multiplier here, not an amount: with a gun price of 200 and RewardNum
// 1.15 the task pays 230 gold.
Decimal TaskItem::GoldReward(const Task& task, const Decimal& gunPrice) {
    // Through the float's seven significant digits, so 1.15 stays 1.15 instead of 1.149999...
    const Decimal multiple = Decimal::Round(Decimal::FromFloat(task.RewardNum()), 2);
    return gunPrice * multiple;
}

void TaskItem::Init(const Task& task, TaskView& view) {
    taskView = engine::Ref<TaskView>(&view);
    taskID = task.ID();
    RefreshButton(task);
    // Keeps the division below away from zero: a target of 0 is treated as 1 for the bar, while
    // the text still prints the task's own numbers.
    const int target = std::max(1, task.CompeletedNum());
    if (imgProgress)
        imgProgress->SetFillAmount(static_cast<float>(task.CurCompeletedNum()) / static_cast<float>(target));
    if (txtProgress)
        txtProgress->SetText(std::to_string(task.CurCompeletedNum()) + "/" +
                             std::to_string(task.CompeletedNum()));
    if (txtDes) txtDes->SetText(task.TaskDes());
    ShowReward(task);
}

void TaskItem::Start() {
    if (btnGet) btnGet->OnClick().AddListener([this] { OnbtnGetClick(); });
}

// The row has three looks: collected shows goGeted instead of the button, finished leaves the
// button pressable, and unfinished disables it and gives it the btn_3 sprite.
void TaskItem::RefreshButton(const Task& task) {
    if (btnGet) btnGet->GetSceneObject().SetActive(!task.CurTaskGetGift());
    if (goGeted) goGeted->SetActive(task.CurTaskGetGift());
    if (!btnGet || task.CurTaskGetGift()) return;
    const bool finished = task.CurCompeletedNum() >= task.CompeletedNum();
    btnGet->SetInteractable(finished);
    // The sprite is changed just for unfinished tasks; a finished one keeps the sprite from the
    // template.
    if (!finished)
        if (auto* image = btnGet->GetSceneObject().GetComponent<engine::Image>()) image->SetSprite(btn_3);
}

void TaskItem::ShowReward(const Task& task) {
    const int type = task.RewardType();
    // An unknown type leaves the icons and the amount as the template set them.
    if (type != kGoldReward && type != kDiamondReward && type != kStaminaReward) return;
    const auto show = [](const engine::Ref<engine::Image>& icon, bool on) {
        if (icon) icon->GetSceneObject().SetActive(on);
    };
    show(imgRewardTypeGold, type == kGoldReward);
    show(imgRewardTypeDiamond, type == kDiamondReward);
    show(imgRewardStamina, type == kStaminaReward);
    // Diamonds and stamina are cut to whole numbers, 2.9 to 2, just as OnbtnGetClick does when it
    // pays.
    const Decimal amount = type == kGoldReward ? GoldReward(task, WeaponModel::Instance().BuyGold())
                                               : Decimal(static_cast<int>(task.RewardNum()));
    if (txtRewardNum) txtRewardNum->SetText(ExtendTool::GetFormatCoin(amount, 1));
}

void TaskItem::OnbtnGetClick() {
    SoundManager::Instance().PlayAudio("ui_button");
    TaskModel& model = TaskModel::Instance();
    // The pointer is fetched anew for this press and may be null if the model no longer has the
    // ID.
    Task* task = model.GetTaskByID(taskID);
    // A reward is paid once: a second press (or an unfinished task) pays nothing.
    if (!task || !task->CompleteAndNoGeted()) return;
    // The claim goes to the model before the payout, and RefreshButton at the end reads the state
    // it leaves.
    model.GetTaskGift(*task);
    Dispatcher& dispatcher = Dispatcher::getInstance();
    dispatcher.Notify("UI_Update_TaskRed");

    PlayerModel& player = PlayerModel::Instance();
    AssetChangeArgs record;
    const int amount = static_cast<int>(task->RewardNum());
    switch (task->RewardType()) {
        case kStaminaReward:
            player.AddStamina(amount);
            record.m_AssetTypes = AssetTypes::Stamina;
            record.m_ChangeNuml = amount;
            break;
        case kDiamondReward: {
            // Replaces the whole record, so fields set on it before this line would be lost. The
            // other two types add to the player directly and fill in their own fields.
            record = RewardGrant::Diamonds(amount, kTaskDiamondSource);
            LoginArgs login;
            login.loginType = LoginType::TaskReward;
            login.str = std::to_string(task->ID());
            dispatcher.Notify(EventName::LOGIN, &login);
            break;
        }
        case kGoldReward: {
            const Decimal gold = GoldReward(*task, WeaponModel::Instance().BuyGold());
            player.AddGold(gold);
            record.m_AssetTypes = AssetTypes::Gold;
            // Gold is a Decimal, so the record carries it as text in the same format as the row's
            // label.
            record.showNum = ExtendTool::GetFormatCoin(gold, 1);
            // The coin animation waits for the pop-up to close. The function captures nothing, so
            // it may outlive this row.
            record.closeAction = [] { RewardGrant::ShowCoinsAni(); };
            break;
        }
        default:
            break;
    }
    RewardGrant::ShowPopUp(record);
    RefreshButton(*task);
}

}  // namespace armory
