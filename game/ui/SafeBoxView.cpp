/*
 * Show picks one of five panels from the number its opener passes, and an open button leads to a
 * payout: the press asks for a rewarded video, its callback runs the button animation, and
 * PayCallBack then empties, locks and pays the box. The diamonds, lock and vanish time live in the
 * player's Safebox; the view keeps just the panel number and the button the box was opened from.
 * Closing and destruction both read the panel number, because a vanished box must be given up on
 * the way out.
 */
#include "game/ui/SafeBoxView.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBridge.h"
#include "game/ads/SDKMgr.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/core/UtilTools.h"
#include "game/model/PlayerModel.h"
#include "game/ui/NamedTexts.h"
#include "game/ui/RewardGrant.h"

namespace armory {

namespace {

constexpr const char* kClickSound = "ui_button";
constexpr const char* kDiamondText = "txtDiamond";
// From this player level on the page carries ads.
constexpr int kAdsAboveLevel = 2;
constexpr int kVanishedPanel = 5;
// The countdown text is worked out in whole minutes, so one refresh a minute is enough.
constexpr float kCountdownStep = 60.0f;

// Fields left unset in the template are skipped, so a panel may be missing without breaking Show.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SafeBoxView::OnAwake() {
    UIBase::OnAwake();
    // Falls back to the view's own object when UI is null. The texts are collected once here, so
    // one added later would miss the amount written by Show.
    txtDiamond = NamedTexts::Below(UI ? *UI : GetSceneObject(), kDiamondText);
    // These buttons get a sound listener here and a separate action listener below; a new button
    // needs both.
    for (const engine::Ref<engine::Button>* button :
         {&btnClose, &btnFristShowOK, &btnDontShopOK, &btnCanShopOpen, &btnAlledOpen, &btnLastTimeOpen,
          &btnLoseDiamond})
        if (*button) RegBtnClick(**button, [this](engine::Node&) { ClickAudio(); });
    if (btnClose) RegBtnClick(*btnClose, [this](engine::Node& node) { OnbtnCloseClick(node); });
    if (btnDontShopOK) RegBtnClick(*btnDontShopOK, [this](engine::Node& node) { OnbtnCloseClick(node); });
    if (btnFristShowOK)
        RegBtnClick(*btnFristShowOK,
                    [this](engine::Node& node) { ClickScaleAni(node, [this] { Close(); }); });
    // The number is the origin that ends up in the box log: 1, 2 or 3 for the panels shown as 3, 4
    // and 5.
    if (btnCanShopOpen) RegBtnClick(*btnCanShopOpen, [this](engine::Node& node) { OnOpenClick(node, 1); });
    if (btnAlledOpen) RegBtnClick(*btnAlledOpen, [this](engine::Node& node) { OnOpenClick(node, 2); });
    if (btnLastTimeOpen) RegBtnClick(*btnLastTimeOpen, [this](engine::Node& node) { OnOpenClick(node, 3); });
    // Giving the diamonds up resets the box without going through PayCallBack, so nothing is
    // granted or logged as opened.
    if (btnLoseDiamond)
        RegBtnClick(*btnLoseDiamond, [this](engine::Node& node) {
            ClickScaleAni(node, [this] {
                Close();
                PlayerModel::Instance().Safebox().ResetBox();
            });
        });
    RegisterPhoneClickBack();
    // The comparison is strict: a level 2 player sees no ad, a level 3 player does.
    if (PlayerModel::Instance().iPlayerLv() > kAdsAboveLevel)
        if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMRecAds();
}

void SafeBoxView::Show(const std::any& obj) {
    UIBase::Show(obj);
    // The pointer form of any_cast gives null instead of throwing when obj is empty or holds
    // another type. The panel is then 0, which matches no case and leaves the five panels hidden.
    const int* panel = std::any_cast<int>(&obj);
    showTyep = panel ? *panel : 0;
    const std::string diamonds = std::to_string(PlayerModel::Instance().Safebox().Diamond());
    for (const engine::Ref<engine::Text>& text : txtDiamond)
        if (text) text->SetText(diamonds);
    // Hiding the panels first lets Show be called again with another number without two panels
    // overlapping.
    for (const engine::Ref<engine::SceneObject>* object :
         {&m_FristShow, &m_DontShop, &m_CanShop, &m_Alled, &m_LastTime})
        SetActive(*object, false);
    switch (showTyep) {
        case 1:
            SetActive(m_FristShow, true);
            ShowProgress(imgJindu_Frist.Get(), txtDiamondJindu_Frist.Get());
            break;
        case 2:
            SetActive(m_DontShop, true);
            ShowProgress(imgJindu_Dont.Get(), txtDiamondJindu_Dont.Get());
            break;
        case 3:
            SetActive(m_CanShop, true);
            break;
        case 4:
            SetActive(m_Alled, true);
            // A repeated Show would otherwise leave two countdowns writing to the same text.
            StopRoutine(m_Countdown);
            m_Countdown = StartRoutine(VanishCountdown());
            break;
        case kVanishedPanel:
            SetActive(m_LastTime, true);
            break;
        default:
            break;
    }
}

void SafeBoxView::ShowProgress(engine::Image* bar, engine::Text* text) const {
    const Safebox& box = PlayerModel::Instance().Safebox();
    // Both sides become float before dividing, since integer division would leave the bar empty
    // until the box is full. With 30 of 120 diamonds the fill is 0.25 and the text "30/120".
    if (bar) bar->SetFillAmount(static_cast<float>(box.Diamond()) / static_cast<float>(box.LinquNum()));
    if (text) text->SetText(std::to_string(box.Diamond()) + "/" + std::to_string(box.LinquNum()));
}

// The loop has no end of its own; Show stops an earlier run through the id in m_Countdown.
engine::Routine SafeBoxView::VanishCountdown() {
    if (txtTime) txtTime->GetSceneObject().SetActive(true);
    for (;;) {
        // Truncation drops the started minute: 125 seconds left count as 2 minutes. Once a full
        // minute past the vanish time the value is negative and the text stays at "00:00".
        const double minutes = std::trunc(
            PlayerModel::Instance().Safebox().VanishTime().SecondsSince(engine::WallClock::Main().Now()) /
            60.0);
        // Minutes read as hours and minutes.
        if (txtTime) txtTime->SetText(minutes < 0.0 ? std::string("00:00") : UtilTools::ToSecond(minutes));
        co_await engine::Wait::Seconds(kCountdownStep);
    }
}

void SafeBoxView::ClickAudio() {
    PlayBtnClickSound(kClickSound);
}

void SafeBoxView::OnbtnCloseClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        Close();
        // Closing the other panels keeps the diamonds; on the vanished panel closing means losing
        // them.
        if (showTyep == kVanishedPanel) PlayerModel::Instance().Safebox().ResetBox();
    });
}

void SafeBoxView::OnOpenClick(engine::Node& node, int fromState) {
    // The video may outlast the view, so the callback holds a Ref and asks it again before
    // touching the view or its button.
    engine::Ref<SafeBoxView> self(this);
    engine::Node* button = &node;
    // The box opens whether or not a video could be shown.
    SDKMgr::ShowRewardedVideo("", [self, button, fromState](bool) {
        SafeBoxView* view = self.Get();
        if (!view) return;
        view->ClickScaleAni(*button, [view, fromState] {
            view->state = fromState;
            view->PayCallBack(true);
        });
    });
}

void SafeBoxView::PayCallBack(bool result, const std::any&) {
    Safebox& box = PlayerModel::Instance().Safebox();
    // An opened box stays locked, so a repeated call ends here before paying, showing or logging
    // anything.
    if (!result || box.Locked()) return;
    PlayerModel& player = PlayerModel::Instance();
    // Copied before ResetBox empties the box, because the grant and the log below still need the
    // amount.
    const int diamonds = box.Diamond();
    // Emptied before anything is shown, so a second open finds nothing to pay.
    box.ResetBox();
    box.SetLocked(true);
    AssetChangeArgs record = RewardGrant::Diamonds(diamonds, 3);
    // Read after the grant call, so the order of these two lines decides which balance the pop-up
    // record carries.
    record.m_surplus = player.Diamond();
    record.m_AssetSource = AssetSource::IAP;
    RewardGrant::ShowPopUp(record);
    Dispatcher& dispatcher = Dispatcher::getInstance();
    dispatcher.Notify("UI_Update_SafeBox");
    SafeBoxLogArgs log;
    log.type = 2;
    // Set by OnOpenClick just before this call; a caller that comes here directly logs the last
    // value, 0 at first.
    log.state = state;
    log.diamondNum = diamonds;
    // The log is a local object, so listeners must not keep the pointer after Notify returns.
    dispatcher.Notify(EventName::SafeBoxLog, &log);
    Close();
}

// Neither the base handler nor Close is called, so the back key leaves the page open although
// OnAwake registers for it.
void SafeBoxView::OnPhoneClickBack() {
    // The box decides only through its buttons.
}

// Runs whichever way the view goes away, which makes it the place where a vanished box is finally
// locked and set to type 1. After a payout from that panel the box is already locked, and locking
// it again changes nothing.
void SafeBoxView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    if (closeAction) closeAction();
    if (showTyep != kVanishedPanel) return;
    Safebox& box = PlayerModel::Instance().Safebox();
    box.SetLocked(true);
    box.SetSafeBoxTYPE(1);
    Dispatcher::getInstance().Notify("SafeboxResetBox");
}

// The diamond texts, closeAction, showTyep, state and the countdown id are not registered, as they
// are filled at run time.
ARMORY_COMPONENT(SafeBoxView) {
    fields.Include<UIBase>();
    fields.Add("btnClose", &SafeBoxView::btnClose);
    fields.Add("m_FristShow", &SafeBoxView::m_FristShow);
    fields.Add("btnFristShowOK", &SafeBoxView::btnFristShowOK);
    fields.Add("imgJindu_Frist", &SafeBoxView::imgJindu_Frist);
    fields.Add("txtDiamondJindu_Frist", &SafeBoxView::txtDiamondJindu_Frist);
    fields.Add("m_DontShop", &SafeBoxView::m_DontShop);
    fields.Add("btnDontShopOK", &SafeBoxView::btnDontShopOK);
    fields.Add("imgJindu_Dont", &SafeBoxView::imgJindu_Dont);
    fields.Add("txtDiamondJindu_Dont", &SafeBoxView::txtDiamondJindu_Dont);
    fields.Add("m_CanShop", &SafeBoxView::m_CanShop);
    fields.Add("btnCanShopOpen", &SafeBoxView::btnCanShopOpen);
    fields.Add("m_Alled", &SafeBoxView::m_Alled);
    fields.Add("btnAlledOpen", &SafeBoxView::btnAlledOpen);
    fields.Add("txtTime", &SafeBoxView::txtTime);
    fields.Add("m_LastTime", &SafeBoxView::m_LastTime);
    fields.Add("btnLastTimeOpen", &SafeBoxView::btnLastTimeOpen);
    fields.Add("btnLoseDiamond", &SafeBoxView::btnLoseDiamond);
}

}  // namespace armory
