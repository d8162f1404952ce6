#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

enum class Key : std::uint8_t { Escape, Space, W, A, S, D, J, Return, Count };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Input state of the current frame. The backend or the script driver queues raw events; the
// engine applies them at the start of each frame, so "pressed" and "released" last one frame.
// Screen positions are in window pixels with the origin at the bottom left.
class Input {
public:
    // Raw events, queued for the next frame.
    void QueuePointerDown(Vector2 position);
    void QueuePointerMove(Vector2 position);
    void QueuePointerUp(Vector2 position);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    // Engine: applies the queued events as this frame's state.
    void BeginFrame();

    bool PointerPressed() const { return m_PointerPressed; }
    bool PointerHeld() const { return m_PointerHeld; }
    bool PointerReleased() const { return m_PointerReleased; }
    Vector2 PointerPosition() const { return m_PointerPosition; }
    Vector2 PointerDelta() const { return m_PointerDelta; }
    int TouchCount() const { return (m_PointerHeld || m_PointerReleased) ? 1 : 0; }
    // The first (only) touch; valid while TouchCount() > 0.
    Touch FirstTouch() const;
    bool KeyPressed(Key key) const { return m_KeyPressed[Index(key)]; }
    bool KeyHeld(Key key) const { return m_KeyHeld[Index(key)]; }
    bool KeyReleased(Key key) const { return m_KeyReleased[Index(key)]; }

    // Static access to the running engine's input, for game code.
    static Input& Current();

private:
    struct Event {
        enum class Type : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } type;
        Vector2 position{0.0f};
        Key key = Key::Escape;
    };
    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::vector<Event> m_Queue;
    bool m_PointerPressed = false, m_PointerHeld = false, m_PointerReleased = false;
    bool m_PointerMovedThisFrame = false;
    Vector2 m_PointerPosition{0.0f}, m_PointerDelta{0.0f};
    std::array<bool, static_cast<std::size_t>(Key::Count)> m_KeyPressed{}, m_KeyHeld{}, m_KeyReleased{};
};

}  // namespace engine
