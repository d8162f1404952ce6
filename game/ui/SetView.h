#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

// The settings page of the home screen: sound, music and vibration switches (each shows `on`
// while its feature is on), the aiming sensitivity and the way to the about page.
class SetView : public UIBase {
public:
    void UpdateView();
    void OnPhoneClickBack() override;

    // Set in the template.
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnShake;
    engine::Ref<engine::Button> btnRecover;
    engine::Ref<engine::Button> btnAdd;
    engine::Ref<engine::Button> btnSub;
    engine::Ref<engine::Text> txtSensitivity;
    engine::Ref<engine::Button> btnAboutUs;
    engine::Ref<engine::Button> btnFaceBook;
    engine::Ref<engine::Button> btnClose;
    std::string on;
    std::string off;

protected:
    ARMORY_COMPONENT_ACCESS(SetView);

    void OnAwake() override;
    void OnStart() override;
    // The sensitivity was changed on the page; the home page has nothing to apply it to.
    virtual void ApplySensitivity() {}

private:
    void OnbtnSoundClick();
    void OnbtnMusicClick();
    void OnbtnShakeClick();
    void ChangeSensitivity(int step);
    void ShowSwitch(const engine::Ref<engine::Button>& button, bool isOn) const;
};

}  // namespace armory
