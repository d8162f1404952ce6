/*
 * Stores a field's description as given; with the default null target check, AcceptsTarget refuses
 * every component type.
 */
#include "engine/assets/ComponentField.h"

#include <utility>

namespace engine {

ComponentField::ComponentField(std::string name, FieldKind kind, Apply apply, TargetCheck target,
                               std::string targetName)
    : m_Name(std::move(name)),
      m_Kind(kind),
      m_Apply(std::move(apply)),
      m_Target(target),
      m_TargetName(std::move(targetName)) {}

}  // namespace engine
