/*
 * Turns queued raw events into one frame's input state. The Queue methods just append; BeginFrame
 * clears the one-frame flags, replays the queue in order and empties it. Held flags and the
 * pointer position carry over from frame to frame, and FirstTouch derives a touch from the pointer
 * state.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

void Input::QueuePointerDown(Vector2 position) { m_Queue.push_back({Event::Type::PointerDown, position}); }
void Input::QueuePointerMove(Vector2 position) { m_Queue.push_back({Event::Type::PointerMove, position}); }
void Input::QueuePointerUp(Vector2 position) { m_Queue.push_back({Event::Type::PointerUp, position}); }
void Input::QueueKeyDown(Key key) { m_Queue.push_back({Event::Type::KeyDown, {}, key}); }
void Input::QueueKeyUp(Key key) { m_Queue.push_back({Event::Type::KeyUp, {}, key}); }

void Input::BeginFrame() {
    m_PointerPressed = m_PointerReleased = m_PointerMovedThisFrame = false;
    m_PointerDelta = Vector2(0.0f);
    m_KeyPressed.fill(false);
    m_KeyReleased.fill(false);
    const Vector2 start = m_PointerPosition;
    for (const Event& e : m_Queue) {
        switch (e.type) {
            case Event::Type::PointerDown:
                m_PointerPressed = m_PointerHeld = true;
                m_PointerPosition = e.position;
                break;
            case Event::Type::PointerMove:
                m_PointerMovedThisFrame = true;
                m_PointerPosition = e.position;
                break;
            case Event::Type::PointerUp:
                // A release without a press before it is not reported.
                if (m_PointerHeld) m_PointerReleased = true;
                m_PointerHeld = false;
                m_PointerPosition = e.position;
                break;
            case Event::Type::KeyDown:
                // A repeated key-down while the key is held does not count as a new press.
                if (!m_KeyHeld[Index(e.key)]) m_KeyPressed[Index(e.key)] = true;
                m_KeyHeld[Index(e.key)] = true;
                break;
            case Event::Type::KeyUp:
                if (m_KeyHeld[Index(e.key)]) m_KeyReleased[Index(e.key)] = true;
                m_KeyHeld[Index(e.key)] = false;
                break;
        }
    }
    // The delta spans all moves of the frame. On a press it stays zero, so a jump from (10, 10) to
    // a press at (200, 50) is not taken for a drag.
    if (!m_PointerPressed) m_PointerDelta = m_PointerPosition - start;
    m_Queue.clear();
}

Touch Input::FirstTouch() const {
    Touch touch;
    touch.position = m_PointerPosition;
    touch.deltaPosition = m_PointerDelta;
    // The order of these tests sets the rank: a press comes before a release, and a release before
    // a move.
    if (m_PointerPressed) touch.phase = TouchPhase::Began;
    else if (m_PointerReleased) touch.phase = TouchPhase::Ended;
    else if (m_PointerMovedThisFrame && m_PointerDelta != Vector2(0.0f)) touch.phase = TouchPhase::Moved;
    else touch.phase = TouchPhase::Stationary;
    return touch;
}

Input& Input::Current() { return Engine::Current().GetInput(); }

}  // namespace engine
