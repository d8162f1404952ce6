/*
 * Offers to lift a freshly merged gun further in return for a rewarded video. Show fills in the
 * two guns and keeps the opener's action, which OnReward runs when the video succeeds. From then
 * on the window shows its OK panel and the remaining button only closes it. Accepting and
 * declining both go through Pace, which writes the wait before the next offer into GameManager.
 */
#include "game/idle/RewardHeChengUpWindows.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBridge.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {
// The same obj that the base's OnRewardClick logs for HeChengUp, so the shown, clicked and
// rewarded records belong together.
constexpr int kVideoLogMergeUp = 3;
constexpr int kMRecAboveLevel = 2;

// The level doubles as the weapon id in the lookup. Level 7 gives "LV.7", a line break and the
// name of weapon 7.
std::string GunCaption(int level) {
    return "LV." + std::to_string(level) + "\n" + WeaponModel::Instance().GetWeaponById(level).WeaponName();
}
void SetSprite(const engine::Ref<engine::Image>& image, const SpriteRef& sprite) {
    if (image) image->SetSprite(sprite);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void RewardHeChengUpWindows::OnAwake() {
    RewardWindows::OnAwake();
    if (btnClose) {
        // The base binds this button to a plain close. That handler is dropped because declining
        // must also set the pace of the next offer.
        btnClose->OnClick().RemoveAllListeners();
        RegBtnClick(*btnClose, [this](engine::Node& node) { OnDeclineClick(node); });
    }
    if (btnOK) RegBtnClick(*btnOK, [this](engine::Node& node) { OnOKClick(node); });
}

void RewardHeChengUpWindows::OnStart() {
    RewardWindows::OnStart();
    SetShown(btnClose, false);
    // The delayed call holds a Ref instead of a bare this: if the window has gone when the delay
    // ends, Get returns null and nothing is touched.
    const engine::Ref<RewardHeChengUpWindows> self(this);
    Invoke(
        [self] {
            // Once the reward is paid the only way out is the claim: closing would lose it.
            if (RewardHeChengUpWindows* window = self.Get();
                window && !(window->OK && window->OK->ActiveSelf()))
                SetShown(window->btnClose, true);
        },
        kCloseDelaySeconds);
    if (PlayerModel::Instance().iPlayerLv() > kMRecAboveLevel)
        if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMRecAds();
}

// The offer is answered with its buttons only.
void RewardHeChengUpWindows::OnPhoneClickBack() {}

void RewardHeChengUpWindows::Show(const std::any& obj) {
    RewardWindows::Show(obj);
    // The pointer form of any_cast returns null for another type instead of throwing; the window
    // then keeps its layout contents, has no action to run and logs nothing.
    const auto* args = std::any_cast<HeChengUpArgs>(&obj);
    if (!args) return;
    SetSprite(imgCurrentWeapon, args->currentWeaponSp);
    SetSprite(imgNextWeapon, args->nextUpWeaponSp);
    SetSprite(imgNextWeapon2, args->nextUpWeaponSp);
    SetText(txtCurrentWeapon, GunCaption(args->currentWeaponID));
    SetText(txtNextWeapon, GunCaption(args->nextWeaponID));
    SetText(txtNextWeapon2, GunCaption(args->nextWeaponID));
    action = args->action;
    VideoLog(1, kVideoLogMergeUp);
}

// Does not call the base handler, so the window stays open to show the result. The action is
// emptied as it is taken out, so a second success could not lift the gun twice.
void RewardHeChengUpWindows::OnReward(bool success) {
    if (!success) return;
    // The gun is lifted (and stored) as soon as the video has paid for it; the claim only closes,
    // so an app that dies with the reward panel up keeps what was watched for.
    if (const std::function<void()> lift = std::exchange(action, nullptr)) lift();
    Pace(kAcceptedMerges, kAcceptedSeconds);
    if (Selected) Selected->SetActive(false);
    if (OK) OK->SetActive(true);
    // The video may finish before the close delay does; the delayed call checks OK for that reason
    // and leaves this button hidden.
    SetShown(btnClose, false);
    SetShown(btnReward, false);
    VideoLog(3, kVideoLogMergeUp);
}

void RewardHeChengUpWindows::OnOKClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] { Close(); });
}

void RewardHeChengUpWindows::OnDeclineClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        Close();
        // Pace is static and writes only to GameManager, so it needs nothing from the window being
        // closed.
        Pace(kDeclinedMerges, kDeclinedSeconds);
    });
}

// Replaces all four pacing fields together, so a new limit is not combined with earlier progress.
// An accepted offer sets 5 merges and 60 seconds, a declined one 2 merges and 180 seconds, counted
// from now.
void RewardHeChengUpWindows::Pace(int merges, float seconds) {
    GameManager& manager = GameManager::Instance();
    manager.hechengNum = merges;
    manager.hechengTime = 0;
    manager.heChengTimeCD = seconds;
    manager.lastHeChengTime = engine::Time::TimeSinceStart();
}

ARMORY_COMPONENT(RewardHeChengUpWindows) {
    fields.Include<RewardWindows>();
    fields.Add("btnOK", &RewardHeChengUpWindows::btnOK);
    fields.Add("Selected", &RewardHeChengUpWindows::Selected);
    fields.Add("OK", &RewardHeChengUpWindows::OK);
    fields.Add("imgCurrentWeapon", &RewardHeChengUpWindows::imgCurrentWeapon);
    fields.Add("imgNextWeapon", &RewardHeChengUpWindows::imgNextWeapon);
    fields.Add("imgNextWeapon2", &RewardHeChengUpWindows::imgNextWeapon2);
    fields.Add("txtCurrentWeapon", &RewardHeChengUpWindows::txtCurrentWeapon);
    fields.Add("txtNextWeapon", &RewardHeChengUpWindows::txtNextWeapon);
    fields.Add("txtNextWeapon2", &RewardHeChengUpWindows::txtNextWeapon2);
}

}  // namespace armory
