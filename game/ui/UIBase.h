#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace armory {

// Base of every screen and pop-up. Views are created only by UIMgr, from the template
// "UI/<name>"; the view component sits on the template's root. A derived view registers its own
// fields with fields.Include<UIBase>() so templates can set "UI".
//
// Life cycle (overrides call the base version first):
//   OnAwake        inside the load call, when the component is created
//   OnBaseEnable   each time the view becomes enabled (the first time inside the load call)
//   Show(obj)      right after opening, from the opener
//   OnStart        once, before the first per-frame update (the frame after the load)
//   ViewOut        another view was opened on top of this one
//   ViewGoBack     the view above was destroyed; this one is on top again
//   BeforOnDestroy on destruction, after the manager has popped its stack entry
class UIBase : public engine::Component {
public:
    using ButtonClick = std::function<void(engine::Node&)>;
    using BUttonClickInt = std::function<void(engine::Node&, int)>;

    // The opener's argument: a record, an int or a std::string; each view says which exact type it
    // reads with std::any_cast.
    virtual void Show(const std::any& obj);
    virtual void ViewOut();
    virtual void ViewGoBack();
    virtual void OnPhoneClickBack();
    // Hides the medium-rectangle ad, then destroys the view at the end of the frame.
    virtual void Close();

    // Puts this view's OnPhoneClickBack into the manager's back-key slot; the slot does nothing
    // once this view is gone.
    void RegisterPhoneClickBack();

    // The view's main panel, set in the template; named children are looked up from here.
    engine::Ref<engine::SceneObject> UI;
    // True while a press animation of this view runs; presses meanwhile are dropped.
    bool clickAni = false;

    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void OnDestroy() final;

protected:
    ARMORY_COMPONENT_ACCESS(UIBase);

    virtual void OnAwake();
    virtual void OnBaseEnable();
    virtual void OnStart();
    virtual void BeforOnDestroy();

    // Listeners accumulate; the callback receives the button's node.
    void RegBtnClick(engine::Button& btn, ButtonClick bc);
    void RegBtnClick(engine::Button& btn, BUttonClickInt bc, int i);
    // Shrinks and restores scale over 0.1 s (ignoring the time scale), then runs action. A press on
    // any button of this view while one runs is ignored.
    void ClickScaleAni(engine::Node& scale, std::function<void()> action = {});
    void PlayBtnClickSound(std::string_view soundName);
    // parent nullptr: the manager's active layer. Views open other views with regist false.
    UIBase* OpenUI(std::string_view uiName, bool regist = false, engine::SceneObject* parent = nullptr);
};

}  // namespace armory
