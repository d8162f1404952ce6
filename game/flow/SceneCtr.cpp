#include "game/flow/SceneCtr.h"

#include "engine/assets/ComponentRegistry.h"

namespace armory {

// The view manager takes the canvas and layers from here once views exist.
void SceneCtr::OnAwake() {}

ARMORY_COMPONENT_FIELDS(SceneCtr) {
    fields.Add("m_Canvas", &SceneCtr::m_Canvas);
    fields.Add("m_UIHide", &SceneCtr::m_UIHide);
    fields.Add("m_UIActive", &SceneCtr::m_UIActive);
    fields.Add("m_UIFirst", &SceneCtr::m_UIFirst);
}

}  // namespace armory
