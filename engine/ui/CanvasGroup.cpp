/*
 * Holds the settings of a subtree and tells the buttons below when interaction changes. Nothing is
 * pushed down: buttons ask AllowsInteraction, which walks up the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == m_Interactable) return;
    m_Interactable = interactable;
    // Must follow the assignment, because the buttons read the flag back.
    RefreshButtons();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    m_BlocksRaycasts = blocks;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    // One enabled blocking group anywhere on the way up is enough, so an inner group cannot allow
    // again what an outer one forbids.
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->m_Interactable) return false;
    return true;
}

// Switching a group that lets everything through on or off changes no button.
void CanvasGroup::OnEnable() {
    if (!m_Interactable) RefreshButtons();
}

void CanvasGroup::OnDisable() {
    if (!m_Interactable) RefreshButtons();
}

void CanvasGroup::RefreshButtons() const {
    for (Button* button : GetSceneObject().GetComponentsInChildren<Button>()) button->RefreshTint();
}

}  // namespace engine
