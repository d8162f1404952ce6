#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Settings for a whole subtree: its alpha multiplies the colours below it, and it can make the
// controls below it non-interactable or let the pointer through them. Groups inside groups
// combine.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    // Refreshes the look of the buttons below.
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    // Whether the enabled groups above object (and on it) allow interaction.
    static bool AllowsInteraction(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshButtons() const;

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace engine
