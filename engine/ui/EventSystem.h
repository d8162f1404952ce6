#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the pointer into UI events. Each frame it reads the input and, while the pointer is
// pressed, held or released, casts it into the UI:
//   press:   down to the top-most object under the pointer (or the nearest parent with a down
//            handler); the click and drag targets are found from there the same way;
//   move:    once the pointer has moved the drag threshold from the press, begin drag, then
//            drag on every move; a drag of another object than the pressed one cancels the
//            press (its up comes at once, no click follows);
//   release: the last drag and end drag, up to the pressed object, then click when the pointer
//            is released over the object that was pressed.
// Only the top-most object counts: a full-screen raycast-target image stops everything below.
// With several event systems switched on, the newest one runs.
class EventSystem : public Component {
public:
    ~EventSystem() override;

    // Window pixels the pointer must move before a press becomes a drag.
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels);
    // Whether a UI graphic that takes the pointer lies under it now.
    bool IsPointerOverUi();
    const PointerEventData& PointerData() const { return m_Data; }

    static EventSystem* Current();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(const Vector2& position);
    void Move(const Vector2& position, const Vector2& delta);
    void Release(const Vector2& position);
    void Unlist();

    float m_DragThreshold = 10.0f;
    bool m_Pressing = false;
    PointerEventData m_Data;
    std::vector<RaycastResult> m_Scratch;
};

}  // namespace engine
