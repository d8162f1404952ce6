#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// Something drawn on a canvas with a tint colour; images and texts build on it.
class Graphic : public Component {
public:
    const engine::Color& Color() const { return m_Color; }
    void SetColor(const engine::Color& color);

private:
    engine::Color m_Color;
};

}  // namespace engine
