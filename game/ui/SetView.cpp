/*
 * Each switch or sensitivity button writes its change straight to SoundManager or SetModel, and
 * UpdateView then redraws the page from those models. The view keeps no copy of a setting, so a
 * new control has to store its value before it calls UpdateView. Sensitivity changes end in
 * ApplySensitivity, a hook that a derived page can override to put the new value to use.
 */
#include "game/ui/SetView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/model/SetModel.h"

namespace armory {

ARMORY_COMPONENT(SetView) {
    fields.Include<UIBase>();
    fields.Add("btnSound", &SetView::btnSound);
    fields.Add("btnMusic", &SetView::btnMusic);
    fields.Add("btnShake", &SetView::btnShake);
    fields.Add("btnRecover", &SetView::btnRecover);
    fields.Add("btnAdd", &SetView::btnAdd);
    fields.Add("btnSub", &SetView::btnSub);
    fields.Add("txtSensitivity", &SetView::txtSensitivity);
    fields.Add("btnAboutUs", &SetView::btnAboutUs);
    fields.Add("btnFaceBook", &SetView::btnFaceBook);
    fields.Add("btnClose", &SetView::btnClose);
    fields.Add("on", &SetView::on);
    fields.Add("off", &SetView::off);
}

namespace {
constexpr const char* kClickSound = "ui_button";
}

void SetView::OnAwake() {
    UIBase::OnAwake();
    // Buttons missing from the template are skipped, so a derived page can leave some out.
    const auto reg = [this](const engine::Ref<engine::Button>& button, ButtonClick click) {
        if (button) RegBtnClick(*button, std::move(click));
    };
    // The three switches act at once on the press, while the buttons below act from the callback
    // of their scale animation.
    reg(btnSound, [this](engine::Node&) { OnbtnSoundClick(); });
    reg(btnMusic, [this](engine::Node&) { OnbtnMusicClick(); });
    reg(btnShake, [this](engine::Node&) { OnbtnShakeClick(); });
    reg(btnAdd, [this](engine::Node& node) { ClickScaleAni(node, [this] { ChangeSensitivity(1); }); });
    reg(btnSub, [this](engine::Node& node) { ClickScaleAni(node, [this] { ChangeSensitivity(-1); }); });
    // The reset value is redrawn and applied in the same order as in ChangeSensitivity, so an
    // override of ApplySensitivity finds the model already updated.
    reg(btnRecover, [this](engine::Node& node) {
        ClickScaleAni(node, [this] {
            SetModel::Instance().RecoverSensitivity();
            UpdateView();
            ApplySensitivity();
        });
    });
    reg(btnAboutUs, [this](engine::Node& node) { ClickScaleAni(node, [this] { OpenUI("AboutUsView"); }); });
    reg(btnFaceBook, [this](engine::Node& node) { ClickScaleAni(node); });
    reg(btnClose, [this](engine::Node& node) { ClickScaleAni(node, [this] { Close(); }); });
    // A second listener adds the click sound. The three switches are left out because their
    // handlers play it themselves, and listing them here would play it twice.
    for (const engine::Ref<engine::Button>* button :
         {&btnRecover, &btnAdd, &btnSub, &btnClose, &btnAboutUs, &btnFaceBook})
        reg(*button, [this](engine::Node&) { PlayBtnClickSound(kClickSound); });
}

void SetView::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
    UpdateView();
}

// The back key closes at once, without the animation and sound of the close button.
void SetView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

// Swaps the sprite on the button's own object; a button without an Image there is left as it is.
void SetView::ShowSwitch(const engine::Ref<engine::Button>& button, bool isOn) const {
    if (!button) return;
    if (auto* image = button->GetSceneObject().GetComponent<engine::Image>())
        image->SetSprite(isOn ? on : off);
}

void SetView::UpdateView() {
    if (txtSensitivity) txtSensitivity->SetText(std::to_string(SetModel::Instance().Sensitivity()));
    const SoundManager& sound = SoundManager::Instance();
    ShowSwitch(btnSound, sound.Sound());
    ShowSwitch(btnMusic, sound.Music());
    ShowSwitch(btnShake, SetModel::Instance().Shake());
}

void SetView::OnbtnSoundClick() {
    SoundManager& sound = SoundManager::Instance();
    // The new value is stored before the click sound is requested, so that request is made under
    // the new setting.
    sound.SetSound(!sound.Sound());
    UpdateView();
    PlayBtnClickSound(kClickSound);
}

void SetView::OnbtnMusicClick() {
    SoundManager& sound = SoundManager::Instance();
    sound.SetMusic(!sound.Music());
    UpdateView();
    PlayBtnClickSound(kClickSound);
}

void SetView::OnbtnShakeClick() {
    SetModel& settings = SetModel::Instance();
    settings.SetShake(!settings.Shake());
    UpdateView();
    PlayBtnClickSound(kClickSound);
}

// step is 1 or -1 from the two buttons. No range is checked here; UpdateView reads the value back,
// so the text shows what SetSensitivity really stored, even if that differs from the sum.
void SetView::ChangeSensitivity(int step) {
    SetModel& settings = SetModel::Instance();
    settings.SetSensitivity(settings.Sensitivity() + step);
    UpdateView();
    ApplySensitivity();
}

}  // namespace armory
