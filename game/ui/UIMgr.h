#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/core/SingletonMono.h"

namespace engine {
class CanvasScaler;
}

namespace armory {

class EventRecord;
class FullScreenAdOverlay;
class UIBase;

// The only place views are created. Loads "UI/<name>", places the copy under a layer of the
// current scene's canvas, keeps the open views on a stack (telling a view when it is covered and
// uncovered), routes the back key (Escape) to one registered action, and owns the app-wide
// overlays: the wait overlay, the no-network page, the toast presenter and the look of full-screen
// ads. Lives for the whole run; each scene controller hands it its canvas when the scene wakes.
class UIMgr : public SingletonMono<UIMgr> {
public:
    static constexpr const char* kTypeName = "UIMgr";
    static constexpr std::string_view kUIPath = "UI/";
    static constexpr const char* kWaitName = "Wait";
    static constexpr const char* kNoNetName = "NoNetPanel";
    // Canvas aspect (width / height) below which the canvas fits the width instead of the height.
    static constexpr float kMatchWidthBelowAspect = 0.5625f;
    // Screens narrower than 9:16 fit the canvas to their width, the others to their height.
    static void FitScalerToScreen(engine::CanvasScaler& scaler);

    // Stores the canvas and its layers, then fits the canvas to the screen.
    void SetCanvas(engine::SceneObject* canvas, engine::SceneObject* uIHide, engine::SceneObject* uIActive,
                   engine::SceneObject* uIFirst);
    void SetUICanvasScale();

    // A new view from "UI/<uiName>" under parent (the scene root when null), pushed onto the stack;
    // nullptr, with one log line, when there is no such template. resident keeps the template.
    UIBase* LoadUIByName(std::string_view uiName, engine::SceneObject* parent, bool resident);
    // The same load and placement for an object that is not a view; the stack is not touched.
    engine::SceneObject* LoadSceneObject(std::string_view uiName, engine::SceneObject* parent, bool resident);

    // Each registration replaces the previous one.
    void RegisterPhoneClickBack(std::function<void()> action);
    // A view was destroyed: drops its entry; when it was on top, hands the back key to the view
    // below and tells that one it is uncovered.
    void RemoveView(const UIBase* view);

    // Handlers of "UI_NotNet" and "UI_ShowOrHideWait" (a Dispatcher::Param, 1 shows).
    void NotNet(EventRecord* obj);
    void ShowWait(EventRecord* obj);

    bool CanBack() const { return m_CanBack; }
    void SetCanBack(bool canBack) { m_CanBack = canBack; }
    const engine::AnimationCurve& OnButtonClickScaleCurve() const { return m_OnButtonClickScaleCurve; }

    // Names of the views on the stack that still exist, bottom to top.
    std::vector<std::string> OpenViewNames() const;
    // The wait overlay, once it has been created and while it exists.
    engine::SceneObject* WaitObject() const { return waitGo.Get(); }

    // The current scene's canvas and its layer containers. m_UIActive is the default parent of
    // views; m_UIFirst is the top layer (wait overlay, no-network page, toasts). The home scene
    // sets m_Second itself; reward pop-ups open under it.
    engine::Ref<engine::SceneObject> m_Canvas;
    engine::Ref<engine::SceneObject> m_UIHide;
    engine::Ref<engine::SceneObject> m_UIActive;
    engine::Ref<engine::SceneObject> m_UIFirst;
    engine::Ref<engine::SceneObject> m_Second;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    using TemplatePtr = std::shared_ptr<const engine::Template>;

    TemplatePtr FindTemplate(std::string_view uiName, bool resident);
    engine::SceneObject* Place(const engine::Template& source, std::string_view uiName,
                               engine::SceneObject* parent);
    void SpinWait() const;

    engine::AnimationCurve m_OnButtonClickScaleCurve;
    std::map<std::string, TemplatePtr, std::less<>> uiDic;
    std::function<void()> phoneClickBack;
    bool m_CanBack = false;
    engine::Ref<engine::SceneObject> waitGo;
    std::vector<engine::Ref<UIBase>> m_UIStack;
    // The full-screen ad that was last given its look (one try per ad).
    engine::Ref<FullScreenAdOverlay> m_DressedAd;
};

}  // namespace armory
