/*
 * Stamina is granted in two ways: a rewarded video, whose callback leads to OnReward, or a diamond
 * purchase made in the button handler. PlayerModel holds the stamina and the count of videos
 * watched, and UpdateShow derives the texts, markers and button look from that count. Both ways
 * finish in ShowReward, which must follow the grant because it reads the new balance. Opening and
 * destroying the page are announced by a pair of events.
 */
#include "game/ui/StaminaView.h"

#include <any>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBridge.h"
#include "game/ads/SDKMgr.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/ui/RewardGrant.h"

namespace armory {

namespace {

constexpr const char* kClickSound = "ui_button";
constexpr const char* kPlacement = "reward_energy";
// Log codes: the offer shown, the video asked for, the reward granted; 6 is this page.
constexpr int kVideoOffered = 1;
constexpr int kVideoAsked = 2;
constexpr int kVideoGranted = 3;
constexpr int kVideoObj = 6;

// An empty sprite name leaves the image as the template has it.
void SetSprite(engine::SceneObject* object, const std::string& sprite) {
    if (!object || sprite.empty()) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

}  // namespace

// The table needs one entry for each of the kVideosPerDay videos, since the range check uses that
// constant and not the table's size. 0 watched gives 2, 3 gives 5, 4 gives 12; 5 or a negative
// count falls back to 2.
int StaminaView::VideoReward(int watched) {
    constexpr std::array kRewards = {2, 3, 4, 5, 12};
    return watched >= 0 && watched < kVideosPerDay ? kRewards[static_cast<std::size_t>(watched)]
                                                   : kRewards[0];
}

void StaminaView::OnAwake() {
    UIBase::OnAwake();
    if (btnReward) RegBtnClick(*btnReward, [this](engine::Node& node) { OnBtnRewardClick(node); });
    if (btnDiamond) RegBtnClick(*btnDiamond, [this](engine::Node& node) { OnbtnDiamondClick(node); });
    // Logged once for each page created, whether or not the player then asks for a video.
    RewardGrant::VideoLog(kVideoOffered, kVideoObj);
    Dispatcher::getInstance().Notify("StaminaViewOPEN");
}

void StaminaView::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
    if (btnClose) RegBtnClick(*btnClose, [this](engine::Node& node) { OnbtnCloseClick(node); });
    UpdateShow();
    // Strictly above the limit: level 5 shows no ad, level 6 does.
    if (PlayerModel::Instance().iPlayerLv() > kAdsAboveLevel)
        if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMRecAds();
}

void StaminaView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    Dispatcher::getInstance().Notify("StaminaViewCLOSE");
}

void StaminaView::UpdateShow() {
    const int watched = PlayerModel::Instance().StaminaAdTime();
    if (txtNum) txtNum->SetText("(" + std::to_string(watched) + "/" + std::to_string(kVideosPerDay) + ")");
    // At the limit the button stays in place but takes the black sprites; OnBtnRewardClick does
    // the actual refusing.
    if (watched >= kVideosPerDay) {
        if (btnReward) {
            SetSprite(&btnReward->GetSceneObject(), black_btn);
            SetSprite(btnReward->GetSceneObject().FindChild("Image"), black_ad);
        }
        if (txtDes) txtDes->SetText("Come back tomorrow");
    } else if (txtDes) {
        txtDes->SetText("Watch the video and enjoy more energy!");
    }
    if (Grids) {
        int i = 0;
        // Markers light up from the first child on: with 2 watched, children 0 and 1 are active
        // and the rest are off.
        for (const auto& marker : Grids->Children()) marker->SetActive(i++ < watched);
    }
    if (txtAddNum) txtAddNum->SetText(std::to_string(VideoReward(watched)));
}

void StaminaView::OnbtnCloseClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    ClickScaleAni(node, [this] { Close(); });
}

void StaminaView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

void StaminaView::OnBtnRewardClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    // Checked before the animation, so at the limit a press makes its sound but logs nothing and
    // asks for no video.
    if (PlayerModel::Instance().StaminaAdTime() >= kVideosPerDay) return;
    ClickScaleAni(node, [this] {
        RewardGrant::VideoLog(kVideoAsked, kVideoObj);
        // The page may be gone when the video ends. The callback then finds an empty Ref, and
        // OnReward does not run.
        engine::Ref<StaminaView> self(this);
        SDKMgr::ShowRewardedVideo(kPlacement, [self](bool rewarded) {
            if (StaminaView* view = self.Get()) view->OnReward(rewarded);
        });
    });
}

void StaminaView::OnReward(bool rewarded) {
    // A video that earned no reward leaves the count alone, so it does not use up one of the day's
    // videos.
    if (!rewarded) return;
    RewardGrant::VideoLog(kVideoGranted, kVideoObj);
    PlayerModel& player = PlayerModel::Instance();
    // The amount must be taken before the count goes up. With 4 watched this pays 12 and the count
    // becomes 5; the other way round VideoReward(5) would pay 2.
    const int num = VideoReward(player.StaminaAdTime());
    player.AddStamina(num);
    player.SetStaminaAdTime(player.StaminaAdTime() + 1);
    UpdateShow();
    ShowReward(num, AssetSource::AD);
    // Tells ViewGoBack that a video was paid and the page should be redrawn on return.
    showAni = true;
}

void StaminaView::OnbtnDiamondClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    ClickScaleAni(node, [this] {
        PlayerModel& player = PlayerModel::Instance();
        // No other line here takes the price, so stamina may be added only after this returns
        // true. On false the store opens and this page stays open behind it.
        if (!player.GetDiamond(kDiamondPrice)) {
            if (UIBase* store = OpenUI("IAPView")) store->Show(std::any(kStoreFromStamina));
            return;
        }
        player.AddStamina(kDiamondStamina);
        ShowReward(kDiamondStamina, AssetSource::Buy);
        DiamondLogArgs log;
        log.diamondNum = kDiamondPrice;
        log.type = 2;
        log.sourceId = 3;
        Dispatcher::getInstance().Notify(EventName::DiamondLog, &log);
        Close();
    });
}

void StaminaView::ShowReward(int num, AssetSource source) const {
    AssetChangeArgs record;
    record.m_ChangeNuml = num;
    // The stamina after the grant, which is why both callers add it before calling ShowReward.
    record.m_surplus = PlayerModel::Instance().Stamina();
    record.m_AssetTypes = AssetTypes::Stamina;
    record.m_AssetSource = source;
    record.m_AssetAddOrReduce = AssetAddOrReduce::Add;
    record.intValue = LevelModel::Instance().CurrentLevel().ID();
    RewardGrant::ShowPopUp(record);
}

// The reward button is hidden from ViewOut until ViewGoBack shows it again.
void StaminaView::ViewOut() {
    UIBase::ViewOut();
    if (btnReward) btnReward->GetSceneObject().SetActive(false);
}

void StaminaView::ViewGoBack() {
    UIBase::ViewGoBack();
    if (btnReward) btnReward->GetSceneObject().SetActive(true);
    // Before the first paid video there is nothing new to draw, so the redraw is skipped.
    if (showAni) UpdateShow();
}

ARMORY_COMPONENT(StaminaView) {
    fields.Include<UIBase>();
    fields.Add("txtDes", &StaminaView::txtDes);
    fields.Add("txtAddNum", &StaminaView::txtAddNum);
    fields.Add("txtNum", &StaminaView::txtNum);
    fields.Add("btnClose", &StaminaView::btnClose);
    fields.Add("btnReward", &StaminaView::btnReward);
    fields.Add("btnDiamond", &StaminaView::btnDiamond);
    fields.Add("Grids", &StaminaView::Grids);
    fields.Add("black_ad", &StaminaView::black_ad);
    fields.Add("black_btn", &StaminaView::black_btn);
    fields.Add("showAni", &StaminaView::showAni);
}

}  // namespace armory
