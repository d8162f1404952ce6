/*
 * Turns a click on the child button into a "PlayerReloadGun" notice, so the button needs no link
 * to the gun; without that child or its button component no listener is added.
 */
#include "game/battle/BattleUILogic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/Dispatcher.h"

namespace armory {

void BattleUILogic::Start() {
    engine::SceneObject* child = GetSceneObject().FindChild(kButtonName);
    m_ReloadButton = child ? child->GetComponent<engine::Button>() : nullptr;
    if (m_ReloadButton)
        m_ReloadButton->OnClick().AddListener([] { Dispatcher::getInstance().Notify("PlayerReloadGun"); });
}

void BattleUILogic::OnDestroy() {
    if (m_ReloadButton) m_ReloadButton->OnClick().RemoveAllListeners();
}

ARMORY_COMPONENT(BattleUILogic) {}

}  // namespace armory
