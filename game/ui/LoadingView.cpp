#include "game/ui/LoadingView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace armory {

namespace {
// A background load holds here until it may activate.
constexpr float kLoadHeld = 0.9f;
}  // namespace

void Loading::OnStart() {
    UIBase::OnStart();
    float width = 0.0f;
    if (loadingSlider)
        if (const engine::SceneObject* area = loadingSlider->GetSceneObject().Parent())
            width = engine::RectTransform::FrameOf(*area).m_Rect.Width();
    const float y = rotateObj ? rotateObj->GetNode().LocalPosition().y : 0.0f;
    startPos = engine::Vector3(-width / 2.0f, y, 0.0f);
    endPos = engine::Vector3(width / 2.0f, y, 0.0f);
    // The back key does nothing while a level loads.
    RegisterPhoneClickBack();
}

void Loading::Show(const std::any& obj) {
    UIBase::Show(obj);
    GetSceneObject().SetActive(true);
    if (loadingSlider) loadingSlider->SetFillAmount(0.0f);
    StartRoutine(loadAsync(std::any_cast<std::string>(obj)));
}

engine::Routine Loading::loadAsync(std::string sceneName) {
    engine::Log::Error("loadAsync = " + sceneName);
    asyncOperation = engine::Engine::Current().Scenes().LoadSceneAsync(sceneName);
    asyncOperation->SetAllowSceneActivation(false);
    co_await engine::Wait::Until([this] { return asyncOperation->IsDone(); });
}

void Loading::Update() {
    if (!asyncOperation) return;
    const float progress = asyncOperation->Progress();
    const float target =
        progress >= kLoadHeld ? 100.0f : static_cast<float>(static_cast<int>(progress * 100.0f));
    // Never faster than the load, and never more than a step a frame.
    if (target > nowProcess) nowProcess += kStepPerFrame;
    const float fill = nowProcess / 100.0f;
    if (loadingSlider) loadingSlider->SetFillAmount(fill);
    // Whole points, read from the shown progress itself so float rounding cannot show 57 for 58.
    if (loadingText) loadingText->SetText(std::to_string(static_cast<int>(nowProcess)) + "%");
    if (rotateObj)
        rotateObj->GetNode().SetLocalPosition(startPos + (endPos - startPos) * std::clamp(fill, 0.0f, 1.0f));
    if (nowProcess >= 100.0f) {
        if (rotateObj) rotateObj->GetNode().SetLocalEulerAngles(engine::Vector3(0.0f));
        asyncOperation->SetAllowSceneActivation(true);
    }
}

ARMORY_COMPONENT(Loading) {
    fields.Include<UIBase>();
    fields.Add("rotateObj", &Loading::rotateObj);
    fields.Add("loadingSlider", &Loading::loadingSlider);
    fields.Add("loadingText", &Loading::loadingText);
}

}  // namespace armory
