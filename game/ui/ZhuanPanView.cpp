/*
 * Runs the wheel screen: it fills the ring from the table, guards the video button, draws a slot
 * after a rewarded video and shows the prize. OnZhuanPanReward stores the prize before the light
 * runs, the ring's callback leads to ShowPrize, and that pays it and opens the pop-up, whose close
 * action closes the view. canClose is false from the draw until ShowPrize and blocks both buttons
 * meanwhile, while SetRewardState opens canShowAD for the ready state alone. BeforOnDestroy pays a
 * prize that is still waiting when the view goes.
 */
#include "game/ui/ZhuanPanView.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/config/ZhuanPanConfig.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/core/UtilTools.h"
#include "game/model/PlayerModel.h"
#include "game/ui/DuBoJiItem.h"
#include "game/ui/DuBoJiRotate.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/VideoCooldown.h"
#include "game/ui/ZhuanPanPrize.h"

namespace armory {

ARMORY_COMPONENT(ZhuanPanView) {
    fields.Include<UIBase>();
    fields.Add("txtTime", &ZhuanPanView::txtTime);
    fields.Add("m_DuBoJiRotate", &ZhuanPanView::m_DuBoJiRotate);
    fields.Add("btnReward", &ZhuanPanView::btnReward);
    fields.Add("btnBack", &ZhuanPanView::btnBack);
}

namespace {

constexpr int kVideoLogObject = 11;

// Asking for the wait can also write to the player model: the callback lets VideoCooldown replace
// the last video time. CanSpinNow passes through here too.
int SecondsUntilNextSpin() {
    PlayerModel& player = PlayerModel::Instance();
    return VideoCooldown::SecondsLeft(player.LastZhuanPanVideoTime(), [&player](const engine::DateTime& now) {
        player.SetLastZhuanPanVideoTime(now);
    });
}

// The view sends 1 when it starts, 2 when a tap on the video button is accepted and 3 when a
// reward is taken.
void SendVideoLog(int showType) {
    VideoLogArgs log;
    log.showType = showType;
    log.obj = kVideoLogObject;
    Dispatcher::getInstance().Notify(EventName::VideoLog, &log);
}

// The board drops the box's guns once it hears of them.
void AnnounceGiftBox() {
    GetGetGiftBoxArgs box;
    box.m_ShowFreeGunAni = true;
    Dispatcher::getInstance().Notify("GetGetGiftBox", &box);
}

// A spin sends 0 and the destruction of the view sends 1, even if no spin was made during the
// visit.
void SendCantClick(int value) {
    Dispatcher::Param param;
    param.intValue = value;
    Dispatcher::getInstance().Notify("PermanentCantClick", &param);
}

}  // namespace

// The count is tested first, so once the day's spins are used up the cooldown is not asked at all.
bool ZhuanPanView::CanSpinNow() {
    return PlayerModel::Instance().ZhuanPanAdNum() < kSpinsPerDay && SecondsUntilNextSpin() <= 0;
}

void ZhuanPanView::OnAwake() {
    UIBase::OnAwake();
    canClose = true;
    FillRing();
    if (btnReward) RegBtnClick(*btnReward, [this](engine::Node& node) { OnbtnRewardClick(node); });
    if (btnBack) RegBtnClick(*btnBack, [this](engine::Node& node) { OnbtnBackClick(node); });
}

void ZhuanPanView::FillRing() {
    if (!m_DuBoJiRotate) return;
    const ZhuanPanConfig config("ZhuanPanConfig.txt");
    // Chances become the running upper bounds that PickSlot expects: 10, 0, 25 turn into 10, 10,
    // 35. The draw runs over 0..99, so if the sum stays below 100 the draws left over fall to slot
    // 0.
    int cumulative = 0;
    const auto& items = m_DuBoJiRotate->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string key = std::to_string(i);
        // A missing item or table row adds nothing to the sum, so its chance is not passed on to
        // the next slot.
        if (!items[i] || !config.HasKey(key)) continue;
        cumulative += config.GetZhuanPanGaiLu(key);
        items[i]->SetItem(static_cast<int>(i), config.GetZhaunPanRewardType(key),
                          config.GetZhuanPanRewardNum(key), cumulative);
    }
}

void ZhuanPanView::OnStart() {
    UIBase::OnStart();
    SendVideoLog(1);
    // A prize an earlier visit won but never saw (the app died during the spin) is paid now.
    if (ZhuanPanPrize::HasPending()) {
        // Holds both buttons until ShowPrize releases canClose. UpdateAvailability is not reached
        // on this path, so canShowAD stays at its initial false and no new video starts before the
        // pop-up closes the wheel.
        canClose = false;
        ShowPrize();
        return;
    }
    UpdateAvailability();
}

void ZhuanPanView::UpdateAvailability() {
    // An earlier countdown must end first, or two routines would write txtTime and the older one
    // could make the button ready too soon.
    StopRoutine(m_CountDown);
    m_CountDown = 0;
    if (PlayerModel::Instance().ZhuanPanAdNum() >= kSpinsPerDay) {
        SetRewardState(kDoneToday);
        return;
    }
    const int seconds = SecondsUntilNextSpin();
    if (seconds <= 0) {
        SetRewardState(kReady);
        return;
    }
    SetRewardState(kCoolingDown);
    m_CountDown = StartRoutine(CountDown(seconds));
}

engine::Routine ZhuanPanView::CountDown(int seconds) {
    for (int left = seconds; left > 0; --left) {
        if (txtTime) txtTime->SetText(UtilTools::ToSecond(left));
        co_await engine::Wait::Seconds(1.0f);
    }
    // Cleared before the routine ends, so that a later UpdateAvailability does not try to stop a
    // countdown that is already over.
    m_CountDown = 0;
    SetRewardState(kReady);
}

// The looks are children of the button named State0, State1 and State2 after the state constants,
// so changing a constant means renaming a child. A missing child is skipped.
void ZhuanPanView::SetRewardState(int state) {
    m_State = state;
    if (btnReward) {
        engine::SceneObject& button = btnReward->GetSceneObject();
        for (int look = kReady; look <= kDoneToday; ++look)
            if (engine::SceneObject* child = button.FindChild("State" + std::to_string(look)))
                child->SetActive(look == state);
    }
    if (txtTime) txtTime->GetSceneObject().SetActive(state == kCoolingDown);
    canShowAD = state == kReady;
}

void ZhuanPanView::OnbtnRewardClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        if (!canClose || !canShowAD) return;
        SendVideoLog(2);
        // The answer may come long after the tap, when the view could be gone. The Ref is looked
        // up only then, and a null result drops the answer.
        engine::Ref<ZhuanPanView> self(this);
        SDKMgr::ShowRewardedVideo("reward_turntable", [self](bool rewarded) {
            if (ZhuanPanView* view = self.Get()) view->OnZhuanPanReward(rewarded);
        });
    });
}

void ZhuanPanView::OnZhuanPanReward(bool rewarded) {
    // canClose doubles as the sign of a running spin: a second answer during it is ignored, as its
    // Win would overwrite the prize still waiting.
    if (!rewarded || !canClose) return;
    canClose = false;
    SendVideoLog(3);
    // An absent item still gets an entry, so that an index in the list equals the slot number. Its
    // 0 lies above no draw, so it can be chosen only through PickSlot's fallback to slot 0.
    std::vector<int> ranges;
    if (m_DuBoJiRotate)
        for (const auto& item : m_DuBoJiRotate->Items()) ranges.push_back(item ? item->GaiLuRange : 0);
    const int target = ZhuanPanPrize::PickSlot(ranges, engine::Random::Current().Range(0, 100));
    // Without a ring the list is empty and PickSlot still answers 0, so the size is tested before
    // the item is read. A null slot is stored as kind -1, which pays nothing.
    const DuBoJiItem* slot = m_DuBoJiRotate && target < static_cast<int>(ranges.size())
                                 ? m_DuBoJiRotate->Items()[target].Get()
                                 : nullptr;
    // Counted and kept at once: leaving during the spin loses nothing.
    ZhuanPanPrize::Win(slot ? slot->ZhaunPanRewardType : -1, slot ? slot->ZhuanPanRewardNum : 0);
    // Win has already raised the count, so the fifth spin shows done today. No countdown starts
    // here; UpdateAvailability starts it once the ring has stopped.
    SetRewardState(PlayerModel::Instance().ZhuanPanAdNum() >= kSpinsPerDay ? kDoneToday : kCoolingDown);
    canShowAD = false;
    if (m_DuBoJiRotate)
        m_DuBoJiRotate->StartRotate(target,
                                    [this](int id, int type, int num) { OnRatateCallBack(id, type, num); });
    else
        ShowPrize();
    SendCantClick(0);
}

// The ring only tells when it has stopped. What is paid comes from the stored text, so the values
// it passes are ignored.
void ZhuanPanView::OnRatateCallBack(int /*id*/, int /*rewardType*/, int /*num*/) {
    UpdateAvailability();
    ShowPrize();
}

void ZhuanPanView::ShowPrize() {
    std::optional<AssetChangeArgs> prize = ZhuanPanPrize::PayPending();
    canClose = true;
    AssetChangeArgs record = prize ? *prize : AssetChangeArgs{};
    if (prize) {
        engine::Ref<ZhuanPanView> self(this);
        // Copied out because the local record is gone by the time the pop-up closes and runs the
        // action.
        const AssetTypes type = record.m_AssetTypes;
        record.closeAction = [self, type] {
            if (type == AssetTypes::Gold) {
                RewardGrant::ShowCoinsAni();
            } else if (type == AssetTypes::Box) {
                AnnounceGiftBox();
            }
            // Only the closing depends on the view; the coins and the gift box are announced even
            // if it has gone already.
            if (ZhuanPanView* view = self.Get()) view->Close();
        };
    }
    RewardGrant::ShowPopUp(record);
}

void ZhuanPanView::OnbtnBackClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        if (canClose) Close();
    });
}

void ZhuanPanView::SetHighlight(bool visible) {
    if (!btnReward) return;
    if (engine::SceneObject* highlight = btnReward->GetSceneObject().FindChild("State0/Button_yellow"))
        highlight->SetActive(visible);
}

void ZhuanPanView::ViewOut() {
    UIBase::ViewOut();
    SetHighlight(false);
}

void ZhuanPanView::ViewGoBack() {
    UIBase::ViewGoBack();
    SetHighlight(true);
}

void ZhuanPanView::BeforOnDestroy() {
    // A prize still on the ring when the wheel goes is paid all the same.
    const std::optional<AssetChangeArgs> prize = ZhuanPanPrize::PayPending();
    // No pop-up opens on this path, so the event its close action would have sent for a gift box
    // is sent here. After a normal ShowPrize the key is gone and nothing is paid again.
    if (prize && prize->m_AssetTypes == AssetTypes::Box) AnnounceGiftBox();
    SendCantClick(1);
    UIBase::BeforOnDestroy();
}

}  // namespace armory
