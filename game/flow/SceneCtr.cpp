/*
 * Hands the scene's canvas and layer containers to the shared view manager on waking, before a
 * derived scene's own set-up, and registers them as loadable fields.
 */
#include "game/flow/SceneCtr.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/UIMgr.h"

namespace armory {

void SceneCtr::OnAwake() {
    UIMgr::Instance().SetCanvas(m_Canvas.Get(), m_UIHide.Get(), m_UIActive.Get(), m_UIFirst.Get());
}

ARMORY_COMPONENT_FIELDS(SceneCtr) {
    fields.Add("m_Canvas", &SceneCtr::m_Canvas);
    fields.Add("m_UIHide", &SceneCtr::m_UIHide);
    fields.Add("m_UIActive", &SceneCtr::m_UIActive);
    fields.Add("m_UIFirst", &SceneCtr::m_UIFirst);
}

}  // namespace armory
