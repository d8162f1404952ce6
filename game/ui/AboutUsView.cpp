/*
 * Wires the about page's buttons when it wakes and writes the version when it starts; the close
 * button and the phone's back action both end in Close().
 */
#include "game/ui/AboutUsView.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"

namespace armory {

ARMORY_COMPONENT(AboutUsView) {
    fields.Include<UIBase>();
    fields.Add("txtVersion", &AboutUsView::txtVersion);
    fields.Add("btnRate", &AboutUsView::btnRate);
    fields.Add("btnPrivacy", &AboutUsView::btnPrivacy);
    fields.Add("btnClose", &AboutUsView::btnClose);
}

void AboutUsView::OnAwake() {
    UIBase::OnAwake();
    const auto reg = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        // A button the layout leaves unset is skipped.
        if (!button) return;
        // The action goes to ClickScaleAni rather than running here, and is captured by value
        // because reg and its arguments are gone by the time of a click.
        RegBtnClick(*button, [this, action](engine::Node& node) { ClickScaleAni(node, action); });
        RegBtnClick(*button, [this](engine::Node&) { PlayBtnClickSound("ui_button"); });
    };
    reg(btnRate, [] { SDKMgr::OpenMarketDetailPage(); });
    reg(btnPrivacy, [] { SDKMgr::ShowPrivacyPolicy(); });
    reg(btnClose, [this] { Close(); });
}

void AboutUsView::OnStart() {
    UIBase::OnStart();
    RegisterPhoneClickBack();
    if (txtVersion) txtVersion->SetText("Version " + engine::Application::Main().Version());
}

void AboutUsView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

}  // namespace armory
