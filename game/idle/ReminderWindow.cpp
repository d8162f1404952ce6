/*
 * Offers a rewarded video for either a supply box or a speed boost. Show stores the kind in
 * showType, and the texts, the video placement, the log entries and the reward all follow from it.
 * OnOKClick starts the video, OnReward grants the reward and closes the window, and BeforOnDestroy
 * does what must happen on any close.
 */
#include "game/idle/ReminderWindow.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"
#include "game/idle/RewardWindows.h"
#include "game/model/PlayerModel.h"

namespace armory {

namespace {
constexpr int kVideoLogBox = 7;
constexpr int kVideoLogSpeed = 8;
constexpr int kSupplyBox = 1;
}  // namespace

void ReminderWindow::OnStart() {
    UIBase::OnStart();
    if (btnClose) RegBtnClick(*btnClose, [this](engine::Node& node) { OnCloseClick(node); });
    if (btnOK) RegBtnClick(*btnOK, [this](engine::Node& node) { OnOKClick(node); });
}

void ReminderWindow::Show(const std::any& obj) {
    UIBase::Show(obj);
    const auto* type = std::any_cast<int>(&obj);
    // Another type or value returns before showType is set, so the texts stay as they were and no
    // offer is logged.
    if (!type || (*type != kSpeed && *type != kBox)) return;
    showType = *type;
    const bool box = showType == kBox;
    if (txtTitle) txtTitle->SetText(box ? "SUPPLY BOX" : "SPEED x3");
    if (txtDes)
        txtDes->SetText(box ? "Get more free guns!" : "Get more coins and \n upgrade your guns faster!");
    if (UI) {
        if (engine::SceneObject* picture = UI->FindChild("Image/Box")) picture->SetActive(box);
        if (engine::SceneObject* picture = UI->FindChild("Image/AddSpeed")) picture->SetActive(!box);
    }
    placementName = std::string(box ? Const::reward_failsupplybox : Const::reward_failearning3X);
    // The first of three log entries for one offer: 1 when it is shown, 2 when OK is pressed, 3
    // when the reward is granted.
    RewardWindows::VideoLog(1, LogObject());
}

int ReminderWindow::LogObject() const {
    return showType == kBox ? kVideoLogBox : kVideoLogSpeed;
}

void ReminderWindow::OnCloseClick(engine::Node& node) {
    ClickScaleAni(node, [this] { Close(); });
}

void ReminderWindow::OnOKClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        if (showType != kSpeed && showType != kBox) return;
        RewardWindows::VideoLog(2, LogObject());
        // The video's result can arrive after the window has gone, so the callback tests a Ref
        // first.
        const engine::Ref<ReminderWindow> self(this);
        SDKMgr::ShowRewardedVideo(placementName, [self](bool success) {
            if (ReminderWindow* window = self.Get()) window->OnReward(success);
        });
    });
}

// Without success nothing is granted and the window stays open, so OK can be pressed again.
void ReminderWindow::OnReward(bool success) {
    if (!success) return;
    PlayerModel& player = PlayerModel::Instance();
    if (showType == kBox) {
        player.GetGiftBox(kSupplyBox);
        GetGetGiftBoxArgs gift;
        gift.m_ShowFreeGunAni = true;
        Dispatcher::getInstance().Notify("GetGetGiftBox", &gift);
    } else {
        // The count is raised before the event is sent, so listeners of StartAccelerated already
        // find the new boost.
        player.SetAcceleratedNum(player.AcceleratedNum() + 1);
        Dispatcher::getInstance().Notify("StartAccelerated");
        // Only noted here: the event that shows the remaining time is held back until the window
        // goes.
        m_ShowAcceleratedTime = true;
    }
    RewardWindows::VideoLog(3, LogObject());
    Close();
}

void ReminderWindow::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    // The boost time is read again at this moment, so no event goes out if none is left.
    if (m_ShowAcceleratedTime && PlayerModel::Instance().AcceleratedTime() > 0)
        Dispatcher::getInstance().Notify("ShowAcceleratedTime");
    // Stamped on closing with or without a reward, so the time counts from the end of the reminder
    // and not from its opening.
    GameManager::Instance().showReminderTime = engine::Time::TimeSinceStart();
}

ARMORY_COMPONENT(ReminderWindow) {
    fields.Include<UIBase>();
    fields.Add("btnOK", &ReminderWindow::btnOK);
    fields.Add("btnClose", &ReminderWindow::btnClose);
    fields.Add("txtTitle", &ReminderWindow::txtTitle);
    fields.Add("txtDes", &ReminderWindow::txtDes);
}

}  // namespace armory
