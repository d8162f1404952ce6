#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace armory {

// A finger on the screen that keeps the crosshair on a fighter by dragging a few pixels a frame,
// as a person does: the driver's aim command and the bot use it. Feed it once per frame.
class AimingFinger {
public:
    static constexpr float kPixelsPerFrame = 12.0f;
    // Aim points above a fighter's feet, in its own (scaled) frame.
    static constexpr float kBodyHeight = 0.8f;
    static constexpr float kHeadHeight = 1.36f;

    explicit AimingFinger(engine::Input& input) : m_Input(input) {}

    // Presses where the finger rests, if it is not down yet.
    void Press();
    void Lift();
    bool Down() const { return m_Down; }
    // One frame's drag towards the target's body or head; false once the target is gone.
    bool Follow(engine::SceneObject& target, bool head);
    // Whether the crosshair rests on the target now.
    static bool OnTarget(const engine::SceneObject& target);

private:
    engine::Input& m_Input;
    engine::Vector2 m_Position{270.0f, 400.0f};
    bool m_Down = false;
};

}  // namespace armory
