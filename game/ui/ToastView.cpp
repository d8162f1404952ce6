/*
 * Shows one notice at a time through s_Current, a reference that reads as empty once its toast is
 * destroyed, so Present loads a new object only when none is left. Show then sets the text and
 * restarts the hold and the fade, and the end of the fade destroys the object.
 */
#include "game/ui/ToastView.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {
engine::Ref<ToastView> s_Current;
const std::string kNoMessage;
}  // namespace

void ToastView::Present(const std::string& msg) {
    // The presenter outlives engines and managers: without a running game's views a notice has
    // nowhere to go (it is in the log all the same).
    if (!engine::Engine::HasCurrent()) return;
    if (!s_Current) {
        UIMgr* manager = UIMgr::GetCurrentInstance();
        if (!manager) return;
        engine::SceneObject* object = manager->LoadSceneObject(kTemplateName, manager->m_UIFirst.Get(), true);
        if (!object) return;
        s_Current = object->GetComponent<ToastView>();
        if (!s_Current) return;
    }
    s_Current->Show(msg);
}

ToastView* ToastView::Current() {
    return s_Current.Get();
}

void ToastView::Show(const std::string& msg) {
    GetNode().SetAsLastSibling();
    if (txtMessage) txtMessage->SetText(msg);
    // Otherwise the earlier fade would run on and its OnComplete would destroy the toast in the
    // middle of the new notice.
    m_Fade.Kill();
    if (!group) {
        // With no group to fade, the object goes after the same total of 1.5 + 0.5 = 2 seconds.
        engine::SceneObject::Destroy(&GetSceneObject(), kHoldSeconds + kFadeSeconds);
        return;
    }
    // A reused toast may be half faded, so it turns opaque again before the hold.
    group->SetAlpha(1.0f);
    m_Fade = engine::Tweens::Float(*this, 1.0f, 0.0f, kFadeSeconds,
                                   [fading = group](float alpha) {
                                       if (fading) fading->SetAlpha(alpha);
                                   })
                 .SetEase(engine::Ease::Linear)
                 .SetDelay(kHoldSeconds)
                 .SetUpdate(true)
                 .OnComplete([this] { engine::SceneObject::Destroy(&GetSceneObject()); });
}

const std::string& ToastView::Message() const {
    return txtMessage ? txtMessage->String() : kNoMessage;
}

ARMORY_COMPONENT(ToastView) {
    fields.Add("txtMessage", &ToastView::txtMessage);
    fields.Add("group", &ToastView::group);
}

}  // namespace armory
