/*
 * Moves and releases the handle so that one Texture at a time owns an id.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace engine {

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    m_Factory = std::exchange(other.m_Factory, nullptr);
    m_Id = std::exchange(other.m_Id, 0);
    m_Width = std::exchange(other.m_Width, 0);
    m_Height = std::exchange(other.m_Height, 0);
    return *this;
}

// Clearing the id makes a repeated call harmless, including the destructor's after an explicit
// Reset.
void Texture::Reset() {
    if (m_Id != 0 && m_Factory) m_Factory->DestroyTexture(m_Id);
    m_Id = 0;
    m_Width = m_Height = 0;
}

}  // namespace engine
