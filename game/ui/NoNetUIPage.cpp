#include "game/ui/NoNetUIPage.h"

#include <utility>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/EventArgs.h"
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
            ClickScaleAni(node, [this] { Cancel(); });
        });
    if (btnRetry)
        RegBtnClick(*btnRetry, [this](engine::Node& node) {
            PlayBtnClickSound("ui_button");
            ClickScaleAni(node);
            checking = true;
            timer = 1.0f;
        });
    UserModel& user = UserModel::Instance();
    user.SetShowNotNetNum(user.ShowNotNetNum() + 1);
    RegisterPhoneClickBack();
}

void NoNetUIPage::ShowPanel(const std::any& obj) {
    if (const auto* args = std::any_cast<NotNetArgs>(&obj)) {
        action = args->action;
        actionClose = args->closeAction;
    }
}

void NoNetUIPage::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    if (btnCancel) ClickScaleAni(btnCancel->GetNode(), [this] { Cancel(); });
}

void NoNetUIPage::Cancel() {
    if (const std::function<void()> close = actionClose) close();
    Remove();
}

void NoNetUIPage::Remove() {
    engine::SceneObject::Destroy(&GetSceneObject());
}

void NoNetUIPage::Update() {
    if (!checking) return;
    if (engine::Application::Main().InternetReachable()) {
        checking = false;
        if (const std::function<void()> back = std::exchange(action, nullptr)) back();
        Remove();
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer > 1.0f) checking = false;
}

void NoNetUIPage::BeforOnDestroy() {
    action = nullptr;
    actionClose = nullptr;
    if (UIMgr* manager = UIMgr::GetCurrentInstance()) manager->SetCanBack(true);
    UIBase::BeforOnDestroy();
}

}  // namespace armory
