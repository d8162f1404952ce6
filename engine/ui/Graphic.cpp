#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::SetColor(const engine::Color& color) {
    m_Color = color;
}

}  // namespace engine
