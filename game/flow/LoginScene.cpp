#include "game/flow/LoginScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdService.h"
#include "game/billing/BillingService.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/SoundManager.h"
#include "game/flow/ShippedContent.h"

namespace armory {

void LoginScene::OnAwake() {
    SceneCtr::OnAwake();
    engine::Application::Main().SetKeepScreenAwake(true);
    ShippedContent::CheckAtBoot();
    Const::LoadDefaults();
    Const::isInit = true;
    // The ad service lives from here to the end of the run; it raises "InitComplete".
    AdService::Start(engine::Application::Main().DataDirectory());
    // So is billing: it finishes the purchases an earlier run left open.
    BillingService::Instance();
}

void LoginScene::Start() {
    if (tapTips) tapTips->SetActive(false);
    SoundManager::Instance().PlayBGM("login");
    Dispatcher::getInstance().AddObserver(GetSceneObject(), EventName::InitComplete,
                                          [this](EventRecord* data) { OnInitCompleted(data); });
}

void LoginScene::Update() {
    // The whole boot screen is the tap area.
    if (engine::Input::Current().PointerReleased()) OnLogicClick();
}

void LoginScene::OnInitCompleted(EventRecord*) {
    inited = true;
    if (tapTips) {
        tapTips->SetActive(true);
        // A gentle pulse draws the eye to the hint.
        engine::Tweens::Scale(tapTips->GetNode(), 1.08f, 0.6f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    Invoke([this] { OnLogicClick(); }, kAutoContinueSeconds);
}

void LoginScene::OnLogicClick() {
    CancelInvoke();
    if (!inited) return;
    engine::Log::Error("OnLogicClick MainMenu");
    engine::Engine::Current().Scenes().LoadScene(kHomeScene);
}

void LoginScene::OnDestroy() { Dispatcher::getInstance().RemoveObserver(GetSceneObject(), EventName::InitComplete); }

ARMORY_COMPONENT(LoginScene) {
    fields.Include<SceneCtr>();
    fields.Add("tapTips", &LoginScene::tapTips);
}

}  // namespace armory
