/*
 * Swaps a trash can between an open and a closed picture: callers only set flags by name, and
 * Update turns them into at most one move a frame, which Show carries out with a scale tween.
 */
#include "game/idle/Lajitong.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace armory {

ARMORY_COMPONENT(Lajitong) {
    fields.Add("imgOpen", &Lajitong::imgOpen);
    fields.Add("imgClose", &Lajitong::imgClose);
}

void Lajitong::SetTrigger(std::string_view name) {
    // Only remembered until the next Update, so several calls within one frame open the can once.
    if (name == "Open") m_OpenTrigger = true;
}

void Lajitong::SetBool(std::string_view name, bool value) {
    if (name == "Close") m_Close = value;
    if (name == "Idle") m_Idle = value;
}

bool Lajitong::GetBool(std::string_view name) const {
    if (name == "Close") return m_Close;
    if (name == "Idle") return m_Idle;
    return false;
}

void Lajitong::Start() {
    if (imgOpen) imgOpen->GetSceneObject().SetActive(false);
    if (imgClose) imgClose->GetSceneObject().SetActive(true);
}

void Lajitong::Update() {
    if (!m_IsOpen && m_OpenTrigger) {
        // Close is a lasting flag, unlike the trigger: if it is still true, the can opened here
        // shuts again on the next Update, so clear it before triggering Open.
        Show(true);
    } else if (m_IsOpen && m_Close) {
        Show(false);
    }
    // A trigger is used up by the frame that sees it, whether or not it moved the can.
    m_OpenTrigger = false;
}

void Lajitong::Show(bool open) {
    m_IsOpen = open;
    if (imgOpen) imgOpen->GetSceneObject().SetActive(open);
    if (imgClose) imgClose->GetSceneObject().SetActive(!open);
    engine::Node& node = GetNode();
    // Ends a move still under way, so that two tweens don't pull the scale towards different
    // targets.
    engine::Tweens::Kill(node);
    engine::Tweens::Scale(node, open ? kOpenScale : 1.0f, kMoveSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace armory
