/*
 * Routes the engine's component callbacks to the hooks that views override, and gives views shared
 * helpers for buttons, sounds, the back key and opening other views. On destruction the manager
 * hears of it first, so the view below may already have been told that it is uncovered when
 * BeforOnDestroy runs.
 */
#include "game/ui/UIBase.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdBridge.h"
#include "game/core/SoundManager.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {
constexpr float kClickScaleSeconds = 0.1f;
}

void UIBase::Awake() {
    OnAwake();
}
void UIBase::OnEnable() {
    OnBaseEnable();
}
void UIBase::Start() {
    OnStart();
}

void UIBase::OnDestroy() {
    // Teardown must not bring a manager back to life.
    if (UIMgr* manager = UIMgr::GetCurrentInstance()) manager->RemoveView(this);
    BeforOnDestroy();
}

void UIBase::OnAwake() {}
void UIBase::OnBaseEnable() {}
void UIBase::OnStart() {}
void UIBase::BeforOnDestroy() {}
void UIBase::Show(const std::any& /*obj*/) {}
void UIBase::ViewOut() {}
void UIBase::ViewGoBack() {}
void UIBase::OnPhoneClickBack() {}

void UIBase::Close() {
    if (AdBridge* bridge = AdBridge::Instance()) bridge->HideMRecAds();
    engine::SceneObject::Destroy(&GetSceneObject());
}

void UIBase::RegisterPhoneClickBack() {
    // The manager's slot can outlive this view, so the action holds a Ref and checks it rather
    // than capturing a bare this.
    engine::Ref<UIBase> self(this);
    UIMgr::Instance().RegisterPhoneClickBack([self] {
        if (UIBase* view = self.Get()) view->OnPhoneClickBack();
    });
}

void UIBase::RegBtnClick(engine::Button& btn, ButtonClick bc) {
    engine::Node* node = &btn.GetNode();
    btn.OnClick().AddListener([node, bc = std::move(bc)] { bc(*node); });
}

void UIBase::RegBtnClick(engine::Button& btn, BUttonClickInt bc, int i) {
    engine::Node* node = &btn.GetNode();
    btn.OnClick().AddListener([node, bc = std::move(bc), i] { bc(*node, i); });
}

void UIBase::ClickScaleAni(engine::Node& scale, std::function<void()> action) {
    // The action of a dropped press is lost, not queued: two quick taps run it once.
    if (clickAni) return;
    clickAni = true;
    engine::Ref<UIBase> self(this);
    // The curve returns to 0, so the node ends at its own scale, not at the (0, 0, 0) target.
    engine::Tweens::Scale(scale, engine::Vector3(0.0f), kClickScaleSeconds)
        .SetEase(UIMgr::Instance().OnButtonClickScaleCurve())
        .SetUpdate(true)
        .OnComplete([self, action = std::move(action)] {
            // The view may be destroyed during the 0.1 s animation; the action is then skipped,
            // since it may use the view.
            UIBase* view = self.Get();
            if (!view) return;
            view->clickAni = false;
            if (action) action();
        });
}

void UIBase::PlayBtnClickSound(std::string_view soundName) {
    SoundManager::Instance().PlayAudio(soundName);
}

// regist is handed on as the manager's resident flag: true keeps the template cached for later
// loads. It has no bearing on the back key or the stack. The result is nullptr when the template
// does not exist.
UIBase* UIBase::OpenUI(std::string_view uiName, bool regist, engine::SceneObject* parent) {
    UIMgr& manager = UIMgr::Instance();
    if (!parent) parent = manager.m_UIActive.Get();
    return manager.LoadUIByName(uiName, parent, regist);
}

ARMORY_COMPONENT_FIELDS(UIBase) {
    fields.Add("UI", &UIBase::UI);
}

}  // namespace armory
