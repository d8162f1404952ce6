/*
 * Asks whether to quit and keeps the back key off from OnAwake to BeforOnDestroy. Play on destroys
 * the page after the button's animation; quit first updates the user model's first-run flags and
 * then ends the app from a delayed routine.
 */
#include "game/ui/QuitUIPage.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/model/UserModel.h"
#include "game/ui/UIMgr.h"

namespace armory {

ARMORY_COMPONENT(QuitUIPage) {
    fields.Include<UIBase>();
}

namespace {
engine::Button* PanelButton(const engine::Ref<engine::SceneObject>& panel, std::string_view name) {
    // A missing panel, child or button component gives null, and OnAwake then leaves that button
    // unwired.
    engine::SceneObject* child = panel ? panel->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

void QuitUIPage::OnAwake() {
    UIBase::OnAwake();
    if (engine::Button* quit = PanelButton(UI, "btnQuit"))
        RegBtnClick(*quit, [this](engine::Node&) { OnbtnQuitClick(); });
    if (engine::Button* playOn = PanelButton(UI, "btnPlayOn"))
        RegBtnClick(*playOn, [this](engine::Node& node) {
            PlayBtnClickSound("ui_button");
            // Removed without Close(): the medium-rectangle ad is left as it is.
            ClickScaleAni(node, [this] { engine::SceneObject::Destroy(&GetSceneObject()); });
        });
    UIMgr::Instance().SetCanBack(false);
}

void QuitUIPage::OnbtnQuitClick() {
    UserModel& user = UserModel::Instance();
    if (user.FirstGameTime()) user.SetFirstGameTime(false);
    if (user.FirstCloseApp()) user.SetFirstCloseApp(false);
    // The flags are changed before the wait, so the 1.5 seconds lie between those writes and Quit.
    StartRoutine(QuitLater());
}

engine::Routine QuitUIPage::QuitLater() {
    co_await engine::Wait::Seconds(kQuitDelaySeconds);
    engine::Application::Main().Quit();
}

void QuitUIPage::BeforOnDestroy() {
    // Takes the current manager rather than Instance(), and skips the call when there is none.
    if (UIMgr* manager = UIMgr::GetCurrentInstance()) manager->SetCanBack(true);
    UIBase::BeforOnDestroy();
}

}  // namespace armory
