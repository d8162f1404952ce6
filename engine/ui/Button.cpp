/*
 * Tracks a press through pointer events and tints a graphic to match. Setters, handlers and enable
 * hooks change a field and then call RefreshTint, which works the look out afresh. The state of
 * the canvas groups above is not stored here, so a group that changes has to call RefreshTint on
 * its buttons.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    if (interactable == m_Interactable) return;
    m_Interactable = interactable;
    // Otherwise a button made interactable again later would still look pressed.
    if (!interactable) m_Pressed = false;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The graphic being let go gets the default tint back, or it would keep the colour of the
    // button's last state.
    if (Graphic* old = m_TargetGraphic.Get(); old && old != graphic) old->SetTint(Color{});
    m_TargetGraphic = graphic;
    RefreshTint();
}

void Button::SetNormalColor(const Color& color) {
    m_NormalColor = color;
    RefreshTint();
}

void Button::SetPressedColor(const Color& color) {
    m_PressedColor = color;
    RefreshTint();
}

void Button::SetDisabledColor(const Color& color) {
    m_DisabledColor = color;
    RefreshTint();
}

void Button::RefreshTint() {
    Graphic* target = m_TargetGraphic.Get();
    if (!target) return;
    // Disabled wins over pressed, as a group above can block the button in the middle of a press.
    if (!IsInteractable())
        target->SetTint(m_DisabledColor);
    else
        target->SetTint(m_Pressed ? m_PressedColor : m_NormalColor);
}

void Button::Awake() {
    // A target set before Awake is kept.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() {
    RefreshTint();
}

void Button::OnDisable() {
    // A button switched off while held must not come back looking pressed.
    m_Pressed = false;
    RefreshTint();
}

void Button::OnPointerDown(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData& /*data*/) {
    // Cleared without asking IsInteractable: a group may have blocked the button since the press.
    m_Pressed = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    // Asked again because the answer can change between down and click.
    if (IsInteractable()) m_OnClick.Invoke();
}

}  // namespace engine
