/*
 * Pays the reward of a new player level and tracks in the store whether the pop-up was answered.
 * OnAwake sets the key that Pending reads; Grant and Close delete it. The claim and close buttons
 * pay the single reward at the press, before their animation, while the video button pays after
 * its animation and only when the video was watched. Both paths end in Close, which the back key
 * reaches without any Grant.
 */
#include "game/ui/LevelUpView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBridge.h"
#include "game/ads/SDKMgr.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {
constexpr const char* kClickSound = "ui_button";
}

Decimal LevelUpView::GetRewardCoinNum() const {
    // With glod_second at 100 the board gives 100 * 300 = 30000; a reward of 5 diamonds gives 5 *
    // 10000 = 50000, so 50000 is returned. At 200 per second the board's 60000 would win.
    const Decimal board = GameManager::Instance().glod_second * kGoldSecondsWorth;
    const Decimal byLevel = Decimal(PlayerModel::Instance().GetLevelUpRewardGem()) * kGoldPerDiamond;
    return board > byLevel ? board : byLevel;
}

bool LevelUpView::Pending() {
    return PrefsStore::GetBool(kPendingKey, false);
}

void LevelUpView::OnAwake() {
    UIBase::OnAwake();
    PrefsStore::SetBool(kPendingKey, true);
    if (btnClaim) RegBtnClick(*btnClaim, [this](engine::Node& node) { OnbtnClaimClick(node); });
    // Shares the claim handler on purpose: closing by this button still pays the single reward.
    if (btnClose) RegBtnClick(*btnClose, [this](engine::Node& node) { OnbtnClaimClick(node); });
    if (btnRewardClaim)
        RegBtnClick(*btnRewardClaim, [this](engine::Node& node) { OnbtnRewardClaimClick(node); });
}

void LevelUpView::OnBaseEnable() {
    UIBase::OnBaseEnable();
    const PlayerModel& player = PlayerModel::Instance();
    if (txtGem) txtGem->SetText(std::to_string(player.GetLevelUpRewardGem()));
    // Grant works the amount out anew, so a glod_second that changes while the pop-up is open
    // changes what is paid, not this text.
    if (txtCoin) txtCoin->SetText(GetRewardCoinNum().ToString());
    if (txtLevelUp)
        txtLevelUp->SetText("Congratulations on upgrade to lvl " + std::to_string(player.iPlayerLv()));
    // The comparison is strict: level 5 shows no ad, level 6 is the first that does.
    if (player.iPlayerLv() > kAdsAboveLevel)
        if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMRecAds();
}

void LevelUpView::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
}

void LevelUpView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

void LevelUpView::Close() {
    // Grant has already deleted the key when a reward was paid; this covers the back key and a
    // video that was not watched.
    PrefsStore::DeleteKey(kPendingKey);
    UIBase::Close();
}

void LevelUpView::Grant(int factor) const {
    // Answered: the reward is paid now, even if the app dies before the pop-up has gone.
    PrefsStore::DeleteKey(kPendingKey);
    PlayerModel& player = PlayerModel::Instance();
    player.AddDiamond(player.GetLevelUpRewardGem() * factor);
    player.AddGold(GetRewardCoinNum() * factor);
}

void LevelUpView::OnbtnClaimClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    // A second press during the press animation is lost, and so must be its reward.
    if (clickAni) return;
    Grant(1);
    ClickScaleAni(node, [this] {
        if (PlayerModel::Instance().iPlayerLv() > kAdsAboveLevel) SDKMgr::ShowInterstitial("", [](bool) {});
        Close();
    });
}

void LevelUpView::OnbtnRewardClaimClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    engine::Ref<LevelUpView> self(this);
    engine::Node* button = &node;
    // The answer can come after the view is gone, so the callback holds a Ref and tests it before
    // it touches the view or the raw button pointer.
    SDKMgr::ShowRewardedVideo("", [self, button](bool watched) {
        LevelUpView* view = self.Get();
        if (!view) return;
        view->ClickScaleAni(*button, [view, watched] {
            if (watched) view->Grant(kVideoFactor);
            view->Close();
        });
    });
}

ARMORY_COMPONENT(LevelUpView) {
    fields.Include<UIBase>();
    fields.Add("txtGem", &LevelUpView::txtGem);
    fields.Add("txtCoin", &LevelUpView::txtCoin);
    fields.Add("txtLevelUp", &LevelUpView::txtLevelUp);
    fields.Add("btnRewardClaim", &LevelUpView::btnRewardClaim);
    fields.Add("btnClaim", &LevelUpView::btnClaim);
    fields.Add("btnClose", &LevelUpView::btnClose);
}

}  // namespace armory
