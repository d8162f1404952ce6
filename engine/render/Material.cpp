/*
 * Looks up a material's named numbers, returning the caller's fallback for names not set.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& name, float fallback) const {
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? fallback : found->second;
}

}  // namespace engine
