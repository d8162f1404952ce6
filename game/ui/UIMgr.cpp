#include "game/ui/UIMgr.h"

#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/ads/SDKMgr.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/UtilTools.h"
#include "game/ui/AdOverlayView.h"
#include "game/ui/ToastView.h"
#include "game/ui/UIBase.h"

namespace armory {

namespace {
constexpr const char* kWaitSpinnerPath = "Spinner";
constexpr float kWaitSpinSeconds = 1.0f;
}  // namespace

void UIMgr::Awake() {
    // A press dips to 80% of the button's size and comes back: 0 -> 0.2 -> 0 of the way to zero.
    m_OnButtonClickScaleCurve =
        engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.2f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    Dispatcher& dispatcher = Dispatcher::getInstance();
    dispatcher.AddObserver(GetSceneObject(), EventName::UI_NotNet, [this](EventRecord* obj) { NotNet(obj); });
    dispatcher.AddObserver(GetSceneObject(), EventName::UI_ShowOrHideWait,
                           [this](EventRecord* obj) { ShowWait(obj); });
    SDKMgr::SetToastPresenter(&ToastView::Present);
}

void UIMgr::Start() {
    m_CanBack = true;
}

void UIMgr::Update() {
    if (!m_CanBack || !phoneClickBack || !engine::Input::Current().KeyPressed(engine::Key::Escape)) return;
    // A copy: the action may put another one into the slot while it runs.
    const std::function<void()> action = phoneClickBack;
    action();
}

void UIMgr::LateUpdate() {
    // Ads are put up from updates and routines, which all ran before this, so the ad gets its
    // look in the frame it appears.
    FullScreenAdOverlay* overlay = FullScreenAdOverlay::Current();
    if (!overlay || m_DressedAd == overlay) return;
    m_DressedAd = overlay;
    AdOverlayView::AttachTo(*overlay);
}

void UIMgr::SetCanvas(engine::SceneObject* canvas, engine::SceneObject* uIHide, engine::SceneObject* uIActive,
                      engine::SceneObject* uIFirst) {
    m_Canvas = canvas;
    m_UIHide = uIHide;
    m_UIActive = uIActive;
    m_UIFirst = uIFirst;
    SetUICanvasScale();
}

void UIMgr::SetUICanvasScale() {
    if (!m_Canvas) return;
    if (engine::CanvasScaler* scaler = m_Canvas->GetComponent<engine::CanvasScaler>())
        FitScalerToScreen(*scaler);
}

void UIMgr::FitScalerToScreen(engine::CanvasScaler& scaler) {
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // Narrower than 9:16 the width is what runs out, so the canvas fits it.
    scaler.SetMatchWidthOrHeight(aspect < kMatchWidthBelowAspect ? 0.0f : 1.0f);
}

UIMgr::TemplatePtr UIMgr::FindTemplate(std::string_view uiName, bool resident) {
    if (resident)
        if (auto cached = uiDic.find(uiName); cached != uiDic.end()) return cached->second;
    TemplatePtr loaded = engine::Resources::OptionalTemplate(std::string(kUIPath) + std::string(uiName));
    if (!loaded) return nullptr;
    if (resident) uiDic.emplace(std::string(uiName), loaded);
    return loaded;
}

engine::SceneObject* UIMgr::Place(const engine::Template& source, std::string_view uiName,
                                  engine::SceneObject* parent) {
    engine::SceneObject& copy = engine::Instantiate(source, parent ? &parent->GetNode() : nullptr);
    // Named after what was asked for, so scripts and the open-view list see the view's name.
    copy.SetName(std::string(uiName));
    engine::Node& node = copy.GetNode();
    node.SetLocalPosition(engine::Vector3(0.0f));
    node.SetLocalEulerAngles(engine::Vector3(0.0f));
    node.SetLocalScale(engine::Vector3(1.0f));
    return &copy;
}

engine::SceneObject* UIMgr::LoadSceneObject(std::string_view uiName, engine::SceneObject* parent,
                                            bool resident) {
    const TemplatePtr source = FindTemplate(uiName, resident);
    if (!source) {
        Logw::Log("Resources no ui:" + std::string(uiName));
        return nullptr;
    }
    return Place(*source, uiName, parent);
}

UIBase* UIMgr::LoadUIByName(std::string_view uiName, engine::SceneObject* parent, bool resident) {
    engine::SceneObject* copy = LoadSceneObject(uiName, parent, resident);
    if (!copy) return nullptr;
    UIBase* view = copy->GetComponent<UIBase>();
    if (!m_UIStack.empty())
        if (UIBase* top = m_UIStack.back().Get()) top->ViewOut();
    if (view) m_UIStack.emplace_back(view);
    return view;
}

void UIMgr::RegisterPhoneClickBack(std::function<void()> action) {
    phoneClickBack = std::move(action);
}

void UIMgr::RemoveView(const UIBase* view) {
    if (m_UIStack.empty()) return;
    // The dying view's own entry goes, wherever it is: a view that opens a pop-up and then closes
    // itself must not take the pop-up's entry with it. A destroyed view reads as empty.
    const bool wasTop = !m_UIStack.back() || m_UIStack.back().Get() == view;
    std::erase_if(m_UIStack,
                  [view](const engine::Ref<UIBase>& entry) { return !entry || entry.Get() == view; });
    if (!wasTop || m_UIStack.empty()) return;
    if (UIBase* top = m_UIStack.back().Get()) {
        top->RegisterPhoneClickBack();
        top->ViewGoBack();
    }
}

void UIMgr::NotNet(EventRecord* /*obj*/) {
    LoadUIByName(kNoNetName, m_UIFirst.Get(), false);
}

void UIMgr::ShowWait(EventRecord* obj) {
    const auto* param = dynamic_cast<const Dispatcher::Param*>(obj);
    if (!param || param->intValue != 1) {
        m_CanBack = true;
        if (waitGo) waitGo->SetActive(false);
        return;
    }
    m_CanBack = false;
    if (!waitGo) {
        waitGo = LoadSceneObject(kWaitName, m_UIFirst.Get(), true);
        SpinWait();
    } else if (!waitGo->ActiveSelf()) {
        waitGo->SetActive(true);
        waitGo->GetNode().SetAsLastSibling();
    }
}

void UIMgr::SpinWait() const {
    if (!waitGo) return;
    engine::SceneObject* spinner = waitGo->FindChild(kWaitSpinnerPath);
    if (!spinner) return;
    engine::Node* node = &spinner->GetNode();
    // Real time, so it keeps turning while an ad pauses the game; the tween dies with the spinner.
    engine::Tweens::Float(
        *spinner, 0.0f, -360.0f, kWaitSpinSeconds,
        [node](float degrees) { node->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees)); })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
}

std::vector<std::string> UIMgr::OpenViewNames() const {
    std::vector<std::string> names;
    for (const engine::Ref<UIBase>& entry : m_UIStack)
        if (const UIBase* view = entry.Get()) names.push_back(view->GetSceneObject().Name());
    return names;
}

}  // namespace armory
