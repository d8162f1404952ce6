/*
 * Turns the life-cycle calls, button presses and back keys of a view into text lines in one static
 * log. The overrides call UIBase first and log afterwards, and all probes write to the same list,
 * so a test can clear it, act, and compare the exact order of calls across several views.
 */
#include "tests/game/ui/ProbeView.h"

namespace armory::test {

std::vector<std::string>& ProbeView::Log() {
    static std::vector<std::string> log;
    return log;
}

std::function<void(ProbeView&)>& ProbeView::OnBack() {
    static std::function<void(ProbeView&)> onBack;
    return onBack;
}

void ProbeView::Note(const std::string& call) const {
    Log().push_back(m_LogName + ":" + call);
}

void ProbeView::OnAwake() {
    UIBase::OnAwake();
    // Must come before the first Note, which puts this name in front of the colon.
    m_LogName = GetSceneObject().Name();
    Note("OnAwake");
    if (btnA) RegBtnClick(*btnA, [this](engine::Node& node) { Press(node, "actionA"); });
    if (btnB)
        RegBtnClick(
            *btnB, [this](engine::Node& node, int i) { Press(node, "actionB" + std::to_string(i)); }, 7);
}

void ProbeView::Press(engine::Node& node, const std::string& action) {
    Note("press");
    // The callback copies action, because the caller's string may be gone when the animation ends.
    ClickScaleAni(node, [this, action] { Note(action); });
}

void ProbeView::OnBaseEnable() {
    UIBase::OnBaseEnable();
    Note("OnBaseEnable");
}

void ProbeView::OnStart() {
    UIBase::OnStart();
    Note("OnStart");
    RegisterPhoneClickBack();
}

void ProbeView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    Note("BeforOnDestroy");
}

void ProbeView::Show(const std::any& obj) {
    UIBase::Show(obj);
    // The pointer form gives null instead of throwing: a std::string "x" logs "Show(x)", any other
    // payload plain "Show".
    const auto* text = std::any_cast<std::string>(&obj);
    Note("Show" + (text ? "(" + *text + ")" : std::string()));
}

void ProbeView::ViewOut() {
    UIBase::ViewOut();
    Note("ViewOut");
}

void ProbeView::ViewGoBack() {
    UIBase::ViewGoBack();
    Note("ViewGoBack");
}

void ProbeView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Note("back");
    if (OnBack()) OnBack()(*this);
}

ARMORY_COMPONENT(ProbeView) {
    fields.Include<UIBase>();
    fields.Add("btnA", &ProbeView::btnA);
    fields.Add("btnB", &ProbeView::btnB);
}

}  // namespace armory::test
