#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// A control that calls its listeners when it is clicked. Its target graphic (by default the
// graphic on the same object) is tinted for its state: darker while pressed, grey while it
// cannot be used.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UiEvent& OnClick() { return m_OnClick; }

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    void SetNormalColor(const Color& color);
    void SetPressedColor(const Color& color);
    void SetDisabledColor(const Color& color);

    // Tints the target graphic for the current state.
    void RefreshTint();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    UiEvent m_OnClick;
    bool m_Interactable = true;
    bool m_Pressed = false;
    Ref<Graphic> m_TargetGraphic;
    Color m_NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_DisabledColor{0.55f, 0.55f, 0.55f, 1.0f};
};

}  // namespace engine
