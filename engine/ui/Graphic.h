#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawListWriter;
struct RectFrame;

// Something drawn on a canvas with a tint colour; images and texts build on it. A plain Graphic
// draws nothing: it is an invisible area that takes the pointer.
class Graphic : public Component {
public:
    const engine::Color& Color() const { return m_Color; }
    void SetColor(const engine::Color& color);
    // A multiplier that controls set for their state (pressed, disabled), so that the colour
    // itself stays free for the game and its tweens.
    const engine::Color& Tint() const { return m_Tint; }
    void SetTint(const engine::Color& tint);
    // Whether the pointer can hit it.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target);

    // Colour times tint, the alpha also times the alpha of the canvas groups above.
    engine::Color FinalColor(float groupAlpha) const;
    // Adds this graphic's commands for its place on screen.
    virtual void Draw(DrawListWriter& writer, const RectFrame& frame, float groupAlpha) const;

private:
    engine::Color m_Color;
    engine::Color m_Tint;
    bool m_RaycastTarget = true;
};

}  // namespace engine
