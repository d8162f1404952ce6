/*
 * Follows one pointer from press to release and sends the matching events to UI objects. Update
 * runs Press, Move and Release in that order, and m_Data carries the targets chosen at the press
 * through to the release. Handlers are found by casting into the UI and searching from the top
 * hit. Enabled systems share a list in order of enabling, and the last one handles input.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

SceneObject* TopObject(const std::vector<RaycastResult>& results) {
    return results.empty() ? nullptr : results.front().m_Object.Get();
}

}  // namespace

EventSystem::~EventSystem() {
    Unlist();
}

void EventSystem::SetDragThreshold(float pixels) {
    m_DragThreshold = std::max(pixels, 0.0f);
}

bool EventSystem::IsPointerOverUi() {
    // Casts into a separate buffer, so asking during a press leaves the results in m_Data
    // untouched.
    UiRaycaster::RaycastAll(Input::Current().PointerPosition(), m_Scratch);
    return !m_Scratch.empty();
}

EventSystem* EventSystem::Current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void EventSystem::OnEnable() {
    // Removing first prevents a duplicate entry and moves a system enabled again to the back,
    // making it current.
    Unlist();
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    Unlist();
    // A press in progress dies with the system; its objects get no up or end.
    m_Pressing = false;
    m_Data = PointerEventData{};
}

void EventSystem::Unlist() {
    std::erase(Systems(), this);
}

void EventSystem::Update() {
    if (Current() != this) return;
    const Input& input = Input::Current();
    // Down and up may land in the same frame (a quick tap): press first, then release.
    if (input.PointerPressed()) Press(input.PointerPosition());
    // A release whose press this system did not see is ignored from here on.
    if (!m_Pressing) return;
    // Movement goes before release, so a drag can still begin, or take its last step, in the frame
    // the pointer is let go.
    if (input.PointerDelta() != Vector2(0.0f)) Move(input.PointerPosition(), input.PointerDelta());
    if (input.PointerReleased()) Release(input.PointerPosition());
}

void EventSystem::Press(const Vector2& position) {
    m_Data = PointerEventData{};
    m_Data.m_Position = m_Data.m_PressPosition = position;
    UiRaycaster::RaycastAll(position, m_Data.m_Results);
    SceneObject* hit = TopObject(m_Data.m_Results);
    m_Pressing = true;
    m_Data.m_RawPointerPress = hit;
    m_Data.m_EligibleForClick = true;
    SceneObject* pressed = PointerEvents::FindHandlerObject<IPointerDownHandler>(hit);
    // Lets an object with just a click handler become the pressed one; without this it could not
    // match at release.
    if (!pressed) pressed = PointerEvents::FindHandlerObject<IPointerClickHandler>(hit);
    m_Data.m_PointerPress = pressed;
    // Searched separately from the pressed object, so for a button inside a scrolling list the
    // press can belong to the button and the drag to the list.
    m_Data.m_PointerDrag = PointerEvents::FindHandlerObject<IDragHandler>(hit);
    PointerEvents::Execute<IPointerDownHandler>(pressed,
                                                [this](IPointerDownHandler& h) { h.OnPointerDown(m_Data); });
}

void EventSystem::Move(const Vector2& position, const Vector2& delta) {
    m_Data.m_Position = position;
    m_Data.m_Delta = delta;
    SceneObject* dragged = m_Data.m_PointerDrag.Get();
    // With no drag target the press is left alone, and a click can follow however far the pointer
    // has strayed.
    if (!dragged) return;
    // Measured in a straight line from the press, not along the path: with a threshold of 10, an
    // offset of (6, 8) starts a drag, while 8 pixels out and back does not.
    if (!m_Data.m_Dragging && glm::length(position - m_Data.m_PressPosition) >= m_DragThreshold) {
        m_Data.m_Dragging = true;
        PointerEvents::Execute<IBeginDragHandler>(dragged,
                                                  [this](IBeginDragHandler& h) { h.OnBeginDrag(m_Data); });
        // When the same object is pressed and dragged, its press stays alive and a click may still
        // follow the drag.
        if (SceneObject* pressed = m_Data.m_PointerPress.Get(); pressed && pressed != dragged) {
            // A list being scrolled takes the pointer from the button it was pressed on.
            PointerEvents::Execute<IPointerUpHandler>(
                pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
            m_Data.m_PointerPress = nullptr;
            m_Data.m_EligibleForClick = false;
        }
    }
    // Also true for the move that has just begun the drag, so that move sends begin drag and then
    // drag.
    if (m_Data.m_Dragging)
        PointerEvents::Execute<IDragHandler>(dragged, [this](IDragHandler& h) { h.OnDrag(m_Data); });
}

void EventSystem::Release(const Vector2& position) {
    m_Data.m_Position = position;
    m_Data.m_Delta = Vector2(0.0f);
    // Cast again, since the click depends on what lies under the pointer now, not at the press.
    UiRaycaster::RaycastAll(position, m_Data.m_Results);
    if (m_Data.m_Dragging)
        PointerEvents::Execute<IEndDragHandler>(m_Data.m_PointerDrag.Get(),
                                                [this](IEndDragHandler& h) { h.OnEndDrag(m_Data); });
    // Null if a drag took over the press, so that object gets no second up and no click.
    SceneObject* pressed = m_Data.m_PointerPress.Get();
    PointerEvents::Execute<IPointerUpHandler>(pressed,
                                              [this](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
    SceneObject* released =
        PointerEvents::FindHandlerObject<IPointerClickHandler>(TopObject(m_Data.m_Results));
    // The pressed object was chosen by its down handler first, so an object with both must be the
    // nearest click handler too: a down handler on a child and a click handler on its parent give
    // no click.
    if (pressed && m_Data.m_EligibleForClick && released == pressed)
        PointerEvents::Execute<IPointerClickHandler>(
            pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(m_Data); });
    // Cleared after the events, so handlers still see the complete press in the data.
    m_Pressing = false;
    m_Data.m_Dragging = false;
    m_Data.m_PointerPress = nullptr;
    m_Data.m_PointerDrag = nullptr;
}

}  // namespace engine
