/*
 * Sells speed boosts for a rewarded video or for diamonds. Both routes end in GrantBoost, which
 * notifies the board, raises the day's count in PlayerModel and redraws the window through
 * UpdateNum. Once the count reaches kBoostsPerDay, the two offers give way to a claim button for
 * the gift. The count, the time left and the claimed flag live in PlayerModel and are read back
 * from there; the window's own m_ShowAcceleratedTime only decides whether a last notification goes
 * out on destruction.
 */
#include "game/idle/RewardAddSpeedWindows.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/UtilTools.h"
#include "game/model/PlayerModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {
// "IAPView" opened for want of diamonds here.
constexpr int kStoreFromSpeed = 3;
constexpr int kDiamondSourceSpeed = 2;
// The obj of this window's VideoLog records: showType 1 goes out on awake, 2 on the video click
// and 3 once the boost is granted.
constexpr int kVideoLogSpeed = 4;
// The five-boost gift: three guns this many levels below the best unlocked one.
constexpr int kGiftLevelsBelowBest = 4;
// Passed to GetGiftBox when the gift is claimed; the base window passes 1 for its supply box.
constexpr int kSpeedGiftBox = 2;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void RewardAddSpeedWindows::OnAwake() {
    RewardWindows::OnAwake();
    if (btnReward) {
        // The base OnAwake has just bound this button to its own OnRewardClick. Without the
        // removal a click would run that handler as well as the one added below.
        btnReward->OnClick().RemoveAllListeners();
        RegBtnClick(*btnReward, [this](engine::Node& node) { OnSpeedRewardClick(node); });
    }
    if (btnCliam) RegBtnClick(*btnCliam, [this](engine::Node& node) { OnClaimClick(node); });
    if (btnDiamond) RegBtnClick(*btnDiamond, [this](engine::Node& node) { OnDiamondClick(node); });
    SetText(txtAcceleratedTime, UtilTools::ToSecond(PlayerModel::Instance().AcceleratedTime()));
    // Starts hidden; UpdateNum shows it only when the day's boosts are used up.
    SetActive(imgDesBg, false);
    VideoLog(1, kVideoLogSpeed);
}

void RewardAddSpeedWindows::OnStart() {
    RewardWindows::OnStart();
    UpdateNum();
}

// Redraws from PlayerModel alone, so it must run after the model has changed, as GrantBoost does.
void RewardAddSpeedWindows::UpdateNum() {
    const PlayerModel& player = PlayerModel::Instance();
    const int boosts = player.AcceleratedNum();
    if (tran_Nums) {
        int pip = 0;
        // Children are lit in order while their index is below the count: with 3 boosts, children
        // 0, 1 and 2 are on and the others off.
        for (const auto& child : tran_Nums->Children()) child->SetActive(pip++ < boosts);
    }
    if (boosts >= kBoostsPerDay) {
        const bool claimed = player.AcceleratedNumReward();
        // The claim button and the rewarded mark exclude each other, both following the claimed
        // flag.
        SetShown(btnCliam, !claimed);
        SetActive(imgRewarded, claimed);
        SetActive(imgNoReward, false);
        SetText(txtOK, "");
        SetText(txtDes, kTxtComeBack);
        SetActive(imgDesBg, true);
        SetShown(btnReward, false);
        SetShown(btnDiamond, false);
    } else {
        SetActive(imgRewarded, false);
        SetShown(btnCliam, false);
        SetActive(imgNoReward, true);
        SetShown(btnReward, true);
        SetShown(btnDiamond, true);
        SetText(txtDes, kTxtDes);
    }
    ShowAcceleratedTime(player.AcceleratedTime() > 0);
}

// Rewrites the countdown while time is left and hides it at zero. It does not show the text again;
// that is left to UpdateNum after the next boost.
void RewardAddSpeedWindows::Update() {
    const int seconds = PlayerModel::Instance().AcceleratedTime();
    if (seconds > 0)
        SetText(txtAcceleratedTime, "Speed x3 in <color=yellow>" + UtilTools::ToSecond(seconds) + "</color>");
    else
        ShowAcceleratedTime(false);
}

void RewardAddSpeedWindows::ShowAcceleratedTime(bool shown) {
    if (txtAcceleratedTime) txtAcceleratedTime->GetSceneObject().SetActive(shown);
}

void RewardAddSpeedWindows::OnSpeedRewardClick(engine::Node& node) {
    // Stops a video from being requested once the day's count is full, since its reward could not
    // be offered any more.
    if (PlayerModel::Instance().AcceleratedNum() >= kBoostsPerDay) return;
    ClickScaleAni(node, [this] {
        Logw::Log(RewardWindowTypeName(m_RewardWindowType));
        if (m_RewardWindowType == RewardWindowType::AddSpeed) VideoLog(2, kVideoLogSpeed);
        ShowRewardedVideo();
    });
}

// Replaces the base handler, which would close the window after an AddSpeed reward; here it stays
// open for another boost.
void RewardAddSpeedWindows::OnReward(bool success) {
    if (!success || m_RewardWindowType != RewardWindowType::AddSpeed) return;
    GrantBoost();
    VideoLog(3, kVideoLogSpeed);
}

void RewardAddSpeedWindows::OnDiamondClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        // A true result is taken as the price being paid. Otherwise nothing is granted and the
        // store opens, told through kStoreFromSpeed where it was opened from.
        if (PlayerModel::Instance().GetDiamond(kDiamondPrice)) {
            GrantBoost();
            DiamondLog(2, kDiamondSourceSpeed, kDiamondPrice);
        } else if (UIBase* store = OpenUI("IAPView")) {
            store->Show(std::any(kStoreFromSpeed));
        }
    });
}

void RewardAddSpeedWindows::GrantBoost() {
    // The board adds the time and raises the rate.
    Dispatcher::getInstance().Notify("StartAccelerated");
    PlayerModel& player = PlayerModel::Instance();
    // The count goes up before UpdateNum reads it: the step from 4 to 5 is what replaces the
    // offers with the claim button.
    player.SetAcceleratedNum(player.AcceleratedNum() + 1);
    UpdateNum();
    m_ShowAcceleratedTime = true;
}

void RewardAddSpeedWindows::OnClaimClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        // The guns are queued (and stored) with the claimed flag: a gift marked as received must
        // be on its way even if the app dies before the pop-up is closed.
        PlayerModel& player = PlayerModel::Instance();
        player.SetAcceleratedNumReward(true);
        player.GetGiftBox(kSpeedGiftBox);
        SetShown(btnCliam, false);
        SetText(txtOK, "");
        AssetChangeArgs args;
        args.m_AssetTypes = AssetTypes::Gun;
        // The floor of 1 keeps the level valid early on: a best gun of 10 gives 6, while a best
        // gun of 3 would give -1 and is raised to 1.
        args.intValue = std::max(WeaponModel::Instance().GetUnlockedMaxWeapon() - kGiftLevelsBelowBest, 1);
        // The pop-up can outlive this window, so its close action holds a Ref. The gift
        // notification is sent either way, and Close is called only if the window still exists.
        engine::Ref<RewardAddSpeedWindows> self(this);
        args.closeAction = [self] {
            GetGetGiftBoxArgs gift;
            gift.m_ShowFreeGunAni = false;
            Dispatcher::getInstance().Notify("GetGetGiftBox", &gift);
            if (RewardAddSpeedWindows* window = self.Get()) window->Close();
        };
        if (UIBase* view = OpenUI("WindowsView", false, UIMgr::Instance().m_Second.Get()))
            view->Show(std::any(args));
    });
}

void RewardAddSpeedWindows::BeforOnDestroy() {
    RewardWindows::BeforOnDestroy();
    // Needs both a boost started here and time still running, so merely opening and closing the
    // window sends nothing. This is a dispatcher event, not the method of the same name.
    if (m_ShowAcceleratedTime && PlayerModel::Instance().AcceleratedTime() > 0)
        Dispatcher::getInstance().Notify("ShowAcceleratedTime");
}

ARMORY_COMPONENT(RewardAddSpeedWindows) {
    // Brings in the base's bindings, among them btnReward and m_RewardWindowType, which the
    // handlers above depend on.
    fields.Include<RewardWindows>();
    fields.Add("btnCliam", &RewardAddSpeedWindows::btnCliam);
    fields.Add("btnDiamond", &RewardAddSpeedWindows::btnDiamond);
    fields.Add("imgNoReward", &RewardAddSpeedWindows::imgNoReward);
    fields.Add("imgRewarded", &RewardAddSpeedWindows::imgRewarded);
    fields.Add("imgDesBg", &RewardAddSpeedWindows::imgDesBg);
    fields.Add("txtAcceleratedTime", &RewardAddSpeedWindows::txtAcceleratedTime);
    fields.Add("txtDes", &RewardAddSpeedWindows::txtDes);
    fields.Add("txtOK", &RewardAddSpeedWindows::txtOK);
    fields.Add("tran_Nums", &RewardAddSpeedWindows::tran_Nums);
}

}  // namespace armory
