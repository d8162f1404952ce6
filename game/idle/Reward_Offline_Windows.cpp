/*
 * Shows the gold earned while away and pays it when the window is destroyed. Show stores the plain
 * and the multiplied amount; a successful video or a diamond payment only copies the larger one
 * into goldNum and closes. BeforOnDestroy is the single place that adds gold, so goldNum must be
 * final before the window goes.
 */
#include "game/idle/Reward_Offline_Windows.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/ExtendTool.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"

namespace armory {

namespace {
// Observers may keep the record, and the window is gone right after sending it.
Dispatcher::Param s_CoinsAniParam;
// The coins fly from the top bar's centre.
constexpr int kCoinsFromCentre = 2;
// "IAPView" opened for want of diamonds here.
constexpr int kStoreFromOffline = 2;
// Names this window as the source in the DiamondLog record of a purchase.
constexpr int kDiamondSourceOffline = 1;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void Reward_Offline_Windows::OnAwake() {
    RewardWindows::OnAwake();
    if (btnDiamond) RegBtnClick(*btnDiamond, [this](engine::Node& node) { OnDiamondClick(node); });
}

void Reward_Offline_Windows::Show(const std::any& obj) {
    RewardWindows::Show(obj);
    const auto* gold = std::any_cast<Decimal>(&obj);
    if (!gold) {
        engine::Log::Error("Window_Offline is shown with the gold (a Decimal)");
        return;
    }
    goldNum = *gold;
    // With 1000 earned, goldNum is 1000 and goldRewardNum 3000; the first is paid unless a video
    // or diamonds replace it.
    goldRewardNum = *gold * kRewardMultiple;
    if (m_RewardWindowType == RewardWindowType::Offline) VideoLog(1, 1);
    SetText(txtNum, ExtendTool::GetFormatCoinDaXie(goldNum));
    SetText(txtRewardNum, ExtendTool::GetFormatCoinDaXie(goldRewardNum));
}

// The AddGold type only closes here, while Offline raises the amount first. No gold is added at
// this point, or it would be paid again on destruction.
void Reward_Offline_Windows::OnReward(bool success) {
    if (!success) return;
    if (m_RewardWindowType == RewardWindowType::AddGold) {
        Close();
    } else if (m_RewardWindowType == RewardWindowType::Offline) {
        Logw::Log("OfflineRewardWindows");
        goldNum = goldRewardNum;
        Close();
        VideoLog(3, 1);
    }
}

void Reward_Offline_Windows::OnDiamondClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        // If the diamonds do not suffice, goldNum keeps the plain amount and the window stays open
        // behind the store.
        if (PlayerModel::Instance().GetDiamond(kDiamondPrice)) {
            goldNum = goldRewardNum;
            DiamondLog(2, kDiamondSourceOffline, kDiamondPrice);
            Close();
        } else if (UIBase* store = OpenUI("IAPView")) {
            store->Show(std::any(kStoreFromOffline));
        }
    });
}

// Hides the diamond button along with the video button the base handles; ViewGoBack restores both.
void Reward_Offline_Windows::ViewOut() {
    RewardWindows::ViewOut();
    SetShown(btnDiamond, false);
}

void Reward_Offline_Windows::ViewGoBack() {
    RewardWindows::ViewGoBack();
    SetShown(btnDiamond, true);
}

void Reward_Offline_Windows::BeforOnDestroy() {
    // The base runs first, so the opener's close action is finished before the gold is added.
    RewardWindows::BeforOnDestroy();
    // Other types sharing this class, such as AddGold, end here without a payment.
    if (m_RewardWindowType != RewardWindowType::Offline) return;
    PlayerModel::Instance().AddGold(goldNum);
    // Also destroyed while the app shuts down, when the manager may be gone already.
    if (GameManager* manager = GameManager::GetCurrentInstance()) manager->OfflineEarningsSettled();
    s_CoinsAniParam.intValue = kCoinsFromCentre;
    Dispatcher::getInstance().Notify("ShowCoinsAni", &s_CoinsAniParam);
}

ARMORY_COMPONENT(Reward_Offline_Windows) {
    fields.Include<RewardWindows>();
    fields.Add("btnDiamond", &Reward_Offline_Windows::btnDiamond);
    fields.Add("txtNum", &Reward_Offline_Windows::txtNum);
    fields.Add("txtRewardNum", &Reward_Offline_Windows::txtRewardNum);
}

}  // namespace armory
