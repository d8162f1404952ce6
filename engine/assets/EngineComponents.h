#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The field descriptions of the engine's own components, visible so that components built on
// them can fields.Include<Graphic>().
ARMORY_COMPONENT_FIELDS_DECLARATION(Graphic);
ARMORY_COMPONENT_FIELDS_DECLARATION(RectTransform);

// Registers the engine's components. The registry calls it before its first lookup: the engine
// library is not linked whole-archive, so registrations made at static-initialisation time in
// it would be dropped by the linker.
void RegisterEngineComponents();

}  // namespace engine
