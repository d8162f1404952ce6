/*
 * Plays the reveal of a newly reached gun and offers a video for diamonds. Show fills in all
 * pictures and texts at once but keeps View hidden; the end of the flying tween starts Reveal,
 * which swaps the effect for View. From there the player leaves by the back button or watches the
 * video, whose reward opens a bonus window that closes this one in turn. The opener's action is
 * stored by Show and run in BeforOnDestroy, so the separate ways out need not call it.
 */
#include "game/idle/NewWeaponWindow.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/idle/RewardWindows.h"
#include "game/idle/WeaponStatsDisplay.h"
#include "game/model/TaskModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {
constexpr float kFlySeconds = 2.0f;
constexpr int kVideoLogNewGun = 12;
constexpr int kDiamondSourceNewGun = 6;
const std::string kPlacement(Const::reward_newlevelgun);

// These helpers skip a reference that is not set, so a layout may leave out a picture or a text.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const engine::Ref<engine::Image>& image, bool active) {
    if (image) image->GetSceneObject().SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void NewWeaponWindow::OnAwake() {
    UIBase::OnAwake();
    if (btnBack) RegBtnClick(*btnBack, [this](engine::Node& node) { OnBackClick(node); });
    if (btnRewardAd) RegBtnClick(*btnRewardAd, [this](engine::Node& node) { OnRewardAdClick(node); });
}

void NewWeaponWindow::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
}

// The window must be answered: the back key does nothing here.
void NewWeaponWindow::OnPhoneClickBack() {}

// The pointer form of any_cast gives null for another type instead of throwing; the window then
// keeps its state and has no close action.
void NewWeaponWindow::Show(const std::any& obj) {
    UIBase::Show(obj);
    const auto* args = std::any_cast<NewWeaponArgs>(&obj);
    if (!args) return;
    SetActive(View, false);
    SetActive(Effect, true);
    m_CloseAction = args->closeAction;
    for (const engine::Ref<engine::Image>* from : {&imgLift, &imgRight})
        if (*from) (*from)->SetSprite(args->m_From_WeaponSprite);
    for (const engine::Ref<engine::Image>* to : {&imgWeapon, &imgHeWeapon})
        if (*to) (*to)->SetSprite(args->m_To_WeaponSprite);
    intWeaponId = args->m_To_WeaponID;
    TaskModel::Instance().UnlockedWeapon(intWeaponId);
    const Weapon& weapon = WeaponModel::Instance().GetWeaponById(intWeaponId);
    SetText(txtWeaponName, weapon.WeaponName());
    SetText(txtWeaponID, std::to_string(weapon.Weaponlevel()));
    SetText(txtWeaponLevel, "LV." + std::to_string(weapon.Weaponlevel()));
    // Both old guns move to the origin of their parents in the same 2 seconds. Only the right one
    // carries the completion, so Reveal starts once.
    if (imgLift) engine::Tweens::LocalMove(imgLift->GetNode(), engine::Vector3(0.0f), kFlySeconds);
    if (imgRight) {
        // The tween may finish after the window has gone, so the callback goes through a Ref.
        const engine::Ref<NewWeaponWindow> self(this);
        engine::Tweens::LocalMove(imgRight->GetNode(), engine::Vector3(0.0f), kFlySeconds).OnComplete([self] {
            if (NewWeaponWindow* window = self.Get()) window->StartRoutine(window->Reveal());
        });
    }
    // The texts and the bars are passed in the same order, damage, magazine, fire rate, recoil; a
    // change to one list must be made in the other.
    WeaponStatsDisplay::Show(weapon, {txt_m_Damage, txt_m_Magazine, txt_m_FireRate, txt_m_Recoil},
                             {img_m_Damage, img_m_Magazine, img_m_FireRate, img_m_Recoil},
                             imgWeaponType.Get(), weaponTypes);
}

// After the 2 seconds of flight come two waits of 1 second, so the stats and buttons under View
// appear about 4 seconds after Show. The merged picture is switched on before the two old ones go,
// so the centre is not left empty.
engine::Routine NewWeaponWindow::Reveal() {
    SetActive(imgHeWeapon, true);
    SetActive(imgLift, false);
    SetActive(imgRight, false);
    co_await engine::Wait::Seconds(1.0f);
    SetActive(Effect_compose02, false);
    co_await engine::Wait::Seconds(1.0f);
    SetActive(View, true);
    SetActive(Effect, false);
}

void NewWeaponWindow::OnBackClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        Close();
        // The limit itself does not count: with kInterstitialAboveLevel at 6, gun 6 closes without
        // an advert and gun 7 asks for one.
        if (intWeaponId > kInterstitialAboveLevel) SDKMgr::ShowInterstitial("", [](bool) {});
    });
}

// The press is logged with 2 before the video is requested, and OnReward logs 3 only on success,
// so a video broken off leaves just the first entry.
void NewWeaponWindow::OnRewardAdClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        RewardWindows::VideoLog(2, kVideoLogNewGun);
        const engine::Ref<NewWeaponWindow> self(this);
        SDKMgr::ShowRewardedVideo(kPlacement, [self](bool success) {
            if (NewWeaponWindow* window = self.Get()) window->OnReward(success);
        });
    });
}

// A failed video changes nothing and the window stays open for another try or the back button.
void NewWeaponWindow::OnReward(bool success) {
    if (!success) return;
    RewardWindows::VideoLog(3, kVideoLogNewGun);
    AssetChangeArgs args = RewardWindows::AddDiamonds(kVideoDiamonds);
    const engine::Ref<NewWeaponWindow> self(this);
    // Must be set before Show below, because std::any takes a copy of args. Closing the bonus
    // window then closes this one too.
    args.closeAction = [self] {
        if (NewWeaponWindow* window = self.Get()) window->Close();
    };
    if (UIBase* bonus = OpenUI("WindowsView", false, UIMgr::Instance().m_Second.Get()))
        bonus->Show(std::any(args));
    RewardWindows::DiamondLog(1, kDiamondSourceNewGun, kVideoDiamonds);
}

// ViewGoBack undoes this: the video button is hidden in one and shown in the other, so the two
// must stay paired.
void NewWeaponWindow::ViewOut() {
    UIBase::ViewOut();
    if (btnRewardAd) btnRewardAd->GetSceneObject().SetActive(false);
}

void NewWeaponWindow::ViewGoBack() {
    UIBase::ViewGoBack();
    if (btnRewardAd) btnRewardAd->GetSceneObject().SetActive(true);
}

void NewWeaponWindow::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    // The test is needed because calling an empty std::function throws, and the action is empty
    // when Show got no arguments or the opener passed none.
    if (m_CloseAction) m_CloseAction();
}

ARMORY_COMPONENT(NewWeaponWindow) {
    fields.Include<UIBase>();
    fields.Add("View", &NewWeaponWindow::View);
    fields.Add("Effect", &NewWeaponWindow::Effect);
    fields.Add("Effect_compose02", &NewWeaponWindow::Effect_compose02);
    fields.Add("imgLift", &NewWeaponWindow::imgLift);
    fields.Add("imgRight", &NewWeaponWindow::imgRight);
    fields.Add("imgHeWeapon", &NewWeaponWindow::imgHeWeapon);
    fields.Add("imgWeapon", &NewWeaponWindow::imgWeapon);
    fields.Add("imgWeaponType", &NewWeaponWindow::imgWeaponType);
    fields.Add("txt_m_Damage", &NewWeaponWindow::txt_m_Damage);
    fields.Add("txt_m_Magazine", &NewWeaponWindow::txt_m_Magazine);
    fields.Add("txt_m_FireRate", &NewWeaponWindow::txt_m_FireRate);
    fields.Add("txt_m_Recoil", &NewWeaponWindow::txt_m_Recoil);
    fields.Add("img_m_Damage", &NewWeaponWindow::img_m_Damage);
    fields.Add("img_m_Magazine", &NewWeaponWindow::img_m_Magazine);
    fields.Add("img_m_FireRate", &NewWeaponWindow::img_m_FireRate);
    fields.Add("img_m_Recoil", &NewWeaponWindow::img_m_Recoil);
    fields.Add("txtWeaponName", &NewWeaponWindow::txtWeaponName);
    fields.Add("txtWeaponID", &NewWeaponWindow::txtWeaponID);
    fields.Add("txtWeaponLevel", &NewWeaponWindow::txtWeaponLevel);
    fields.Add("btnBack", &NewWeaponWindow::btnBack);
    fields.Add("btnRewardAd", &NewWeaponWindow::btnRewardAd);
    fields.Add("weaponTypes", &NewWeaponWindow::weaponTypes);
}

}  // namespace armory
