/*
 * Holds what the reward windows share: button wiring, the video request, the log records and the
 * close action. The window type drives nearly everything: it selects the placement in OnAwake, the
 * record sent on a click and the reward granted. A click goes through OnRewardClick to
 * ShowRewardedVideo, and the answer comes back to the virtual OnReward, where a derived window can
 * put its own reward in place of the base's. Destruction, not Close, runs the opener's action.
 */
#include "game/idle/RewardWindows.h"

#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "game/ads/AdBridge.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"

namespace armory {

namespace {
// The medium-rectangle ad is kept off the windows of beginners.
constexpr int kMRecAboveLevel = 2;
constexpr int kLoginRewardDiamonds = 10;
}  // namespace

// There is no default case, so a compiler can warn when a new type is left out. A number outside
// the enum, which a layout could hold, falls through to the empty name.
std::string_view RewardWindowTypeName(RewardWindowType type) {
    switch (type) {
        case RewardWindowType::AddSpeed:
            return "AddSpeed";
        case RewardWindowType::GiftBox:
            return "GiftBox";
        case RewardWindowType::Offline:
            return "Offline";
        case RewardWindowType::AddStamina:
            return "AddStamina";
        case RewardWindowType::AddGold:
            return "AddGold";
        case RewardWindowType::HeChengUp:
            return "HeChengUp";
        case RewardWindowType::TryUseWeapon:
            return "TryUseWeapon";
        case RewardWindowType::LoginReward:
            return "LoginReward";
    }
    return "";
}

// The pairing does not follow the names: HeChengUp uses reward_luckybox. AddStamina, AddGold and
// LoginReward reach the default.
std::string_view RewardPlacementName(RewardWindowType type) {
    switch (type) {
        case RewardWindowType::AddSpeed:
            return Const::reward_earning3X;
        case RewardWindowType::GiftBox:
            return Const::reward_supplypackage;
        case RewardWindowType::Offline:
            return Const::reward_offlineearning;
        case RewardWindowType::HeChengUp:
            return Const::reward_luckybox;
        case RewardWindowType::TryUseWeapon:
            return Const::reward_guntrial;
        default:
            return "";
    }
}

// m_RewardWindowType must already hold its layout value here, because both the placement and the
// opening record are derived from it.
void RewardWindows::OnAwake() {
    UIBase::OnAwake();
    if (btnClose) RegBtnClick(*btnClose, [this](engine::Node& node) { OnCloseClick(node); });
    if (btnReward) RegBtnClick(*btnReward, [this](engine::Node& node) { OnRewardClick(node); });
    // Shares its handler with btnReward, which tells the cases apart by window type and not by the
    // button pressed.
    if (btnRewardLogin) {
        RegBtnClick(*btnRewardLogin, [this](engine::Node& node) { OnRewardClick(node); });
        SetShown(btnRewardLogin, false);
        SetShown(btnReward, true);
    }
    placementName = std::string(RewardPlacementName(m_RewardWindowType));
    // Only these two types log their opening here; the speed, merge and offline windows send that
    // record themselves, so adding them here would count them twice.
    if (m_RewardWindowType == RewardWindowType::GiftBox)
        VideoLog(1, 2);
    else if (m_RewardWindowType == RewardWindowType::TryUseWeapon)
        VideoLog(1, 9);
    if (PlayerModel::Instance().iPlayerLv() > kMRecAboveLevel)
        if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMRecAds();
}

void RewardWindows::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
}

void RewardWindows::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

// ViewOut and ViewGoBack work as a pair on the video button. A window with a further pay button
// has to extend both, as the offline window does.
void RewardWindows::ViewOut() {
    UIBase::ViewOut();
    SetShown(btnReward, false);
}

void RewardWindows::ViewGoBack() {
    UIBase::ViewGoBack();
    SetShown(btnReward, true);
}

void RewardWindows::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    // Tied to destruction so that it runs whichever way the window closes. The test matters
    // because calling an empty std::function throws.
    if (m_CloseAction) m_CloseAction();
}

void RewardWindows::OnCloseClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] { Close(); });
}

void RewardWindows::OnRewardClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        // The second argument is the window's log object and must match the one in its opening and
        // reward records: 2 for the supply box, 1 for offline gold, 3 for the merge, 9 for the gun
        // trial. AddSpeed is absent because its window has its own click handler.
        switch (m_RewardWindowType) {
            case RewardWindowType::GiftBox:
                VideoLog(2, 2);
                break;
            case RewardWindowType::Offline:
                VideoLog(2, 1);
                break;
            case RewardWindowType::HeChengUp:
                VideoLog(2, 3);
                break;
            case RewardWindowType::TryUseWeapon:
                VideoLog(2, 9);
                break;
            default:
                break;
        }
        // The login reward is paid straight away, without a video.
        if (m_RewardWindowType == RewardWindowType::LoginReward)
            GrantLoginReward();
        else
            ShowRewardedVideo();
    });
}

void RewardWindows::GrantLoginReward() {
    Close();
    if (UIBase* view = OpenUI("WindowsView")) view->Show(std::any(AddDiamonds(kLoginRewardDiamonds)));
}

// The balance is read after the diamonds are added, so m_surplus is the new total: 25 held plus 10
// gives m_ChangeNuml 10 and m_surplus 35. Calling this pays; it does not only describe.
AssetChangeArgs RewardWindows::AddDiamonds(int diamonds) {
    PlayerModel& player = PlayerModel::Instance();
    player.AddDiamond(diamonds);
    AssetChangeArgs args;
    args.m_ChangeNuml = diamonds;
    args.m_surplus = player.Diamond();
    args.m_AssetTypes = AssetTypes::Diamond;
    args.m_AssetSource = AssetSource::PassLevel;
    args.m_AssetAddOrReduce = AssetAddOrReduce::Add;
    args.intValue = GameManager::Instance().GetCurrentLevelID();
    return args;
}

void RewardWindows::ShowRewardedVideo() {
    // The answer may come after the window has gone (scene change): then nobody is paid.
    engine::Ref<RewardWindows> self(this);
    // The placement was fixed in OnAwake, so changing the window type later would not change which
    // video is requested.
    SDKMgr::ShowRewardedVideo(placementName, [self](bool success) {
        if (RewardWindows* window = self.Get()) window->OnReward(success);
    });
}

// Offline, AddGold, HeChengUp and LoginReward fall to the default and get nothing here; the first
// three are handled by derived windows.
void RewardWindows::OnReward(bool success) {
    if (!success) return;
    switch (m_RewardWindowType) {
        case RewardWindowType::AddSpeed:
            Dispatcher::getInstance().Notify("StartAccelerated");
            Close();
            break;
        case RewardWindowType::AddStamina:
            PlayerModel::Instance().AddStamina(Const::Default_AdReward_Stamina);
            GameManager::Instance().StopClacStaminaTime();
            Close();
            break;
        // Nothing is handed over in this case itself: it logs and closes, and the opener's
        // m_CloseAction runs when the window is destroyed.
        case RewardWindowType::TryUseWeapon:
            VideoLog(3, 9);
            Close();
            break;
        case RewardWindowType::GiftBox: {
            // A reference to the shared model, not to anything in the window, so it can still be
            // used after Close below.
            PlayerModel& player = PlayerModel::Instance();
            player.GetGiftBox(1);
            GetGetGiftBoxArgs gift;
            gift.m_ShowFreeGunAni = true;
            Dispatcher::getInstance().Notify("GetGetGiftBox", &gift);
            Close();
            VideoLog(3, 2);
            player.SetBox_Num(player.Box_Num() + 1);
            break;
        }
        default:
            break;
    }
}

// The record is a local, so observers may use the pointer only while Notify runs; one that needs
// it longer has to copy it.
void RewardWindows::VideoLog(int showType, int obj) {
    VideoLogArgs args;
    args.showType = showType;
    args.obj = obj;
    Dispatcher::getInstance().Notify(EventName::VideoLog, &args);
}

void RewardWindows::DiamondLog(int type, int sourceId, int diamondNum) {
    DiamondLogArgs args;
    args.type = type;
    args.sourceId = sourceId;
    args.diamondNum = diamondNum;
    Dispatcher::getInstance().Notify(EventName::DiamondLog, &args);
}

// Switches the button's whole scene object, so a hidden button can neither be seen nor pressed.
// Unset buttons are skipped, since not each layout has them all.
void RewardWindows::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetSceneObject().SetActive(shown);
}

ARMORY_COMPONENT(RewardWindows) {
    // Makes the UIBase fields available too; derived windows include this set in turn.
    fields.Include<UIBase>();
    fields.Add("m_RewardWindowType", &RewardWindows::m_RewardWindowType);
    fields.Add("btnClose", &RewardWindows::btnClose);
    fields.Add("btnReward", &RewardWindows::btnReward);
    fields.Add("btnRewardLogin", &RewardWindows::btnRewardLogin);
}

}  // namespace armory
