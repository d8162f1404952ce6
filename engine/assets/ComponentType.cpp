/*
 * Holds one named component type's factory, fields and pointer thrower, and finds a field by
 * linear search, returning a pointer into its own list or null.
 */
#include "engine/assets/ComponentType.h"

#include <utility>

namespace engine {

ComponentType::ComponentType(std::string name, Factory factory, std::vector<ComponentField> fields,
                             PointerThrower thrower)
    : m_Name(std::move(name)), m_Factory(factory), m_Fields(std::move(fields)), m_Thrower(thrower) {}

const ComponentField* ComponentType::FindField(std::string_view name) const {
    for (const ComponentField& field : m_Fields)
        if (field.Name() == name) return &field;
    return nullptr;
}

}  // namespace engine
