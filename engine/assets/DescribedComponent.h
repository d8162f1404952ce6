#pragma once

#include "engine/assets/ComponentRegistry.h"

namespace engine {

// Registers T under name with the fields of its ARMORY_COMPONENT_FIELDS description. The
// description must be declared in T's own namespace (not an anonymous one) so that it is found
// here by argument-dependent lookup.
template <class T>
void RegisterDescribedComponent(const char* name) {
    ComponentRegistry::Register<T>(name, [](ComponentFields<T>& fields) { ArmoryDescribeFields(fields); });
}

}  // namespace engine
