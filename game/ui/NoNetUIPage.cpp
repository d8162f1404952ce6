/*
 * Runs the page shown while there is no connection. Retry only arms checking and timer; Update
 * then asks the platform and destroys the page once the internet is reachable. Cancel and the back
 * key destroy it after the button's animation.
 */
#include "game/ui/NoNetUIPage.h"

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/model/UserModel.h"
#include "game/ui/UIMgr.h"

namespace armory {

ARMORY_COMPONENT(NoNetUIPage) {
    fields.Include<UIBase>();
    fields.Add("btnCancel", &NoNetUIPage::btnCancel);
    fields.Add("btnRetry", &NoNetUIPage::btnRetry);
}

void NoNetUIPage::OnAwake() {
    UIBase::OnAwake();
    if (btnCancel)
        RegBtnClick(*btnCancel, [this](engine::Node& node) {
            PlayBtnClickSound("ui_button");
            ClickScaleAni(node, [this] { Remove(); });
        });
    if (btnRetry)
        RegBtnClick(*btnRetry, [this](engine::Node& node) {
            PlayBtnClickSound("ui_button");
            ClickScaleAni(node);
            checking = true;
            // Starting at the limit makes the check a single one: a failed frame of 0.016 s brings
            // the timer to 1.016, above 1, and Update stops checking until the next retry.
            timer = 1.0f;
        });
    UserModel& user = UserModel::Instance();
    user.SetShowNotNetNum(user.ShowNotNetNum() + 1);
    RegisterPhoneClickBack();
}

void NoNetUIPage::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    if (btnCancel) ClickScaleAni(btnCancel->GetNode(), [this] { Remove(); });
}

void NoNetUIPage::Remove() {
    engine::SceneObject::Destroy(&GetSceneObject());
}

void NoNetUIPage::Update() {
    if (!checking) return;
    if (engine::Application::Main().InternetReachable()) {
        checking = false;
        Remove();
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer > 1.0f) checking = false;
}

void NoNetUIPage::BeforOnDestroy() {
    // Runs however the page goes, so back handling is switched on again in each case.
    if (UIMgr* manager = UIMgr::GetCurrentInstance()) manager->SetCanBack(true);
    UIBase::BeforOnDestroy();
}

}  // namespace armory
