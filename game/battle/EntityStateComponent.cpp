/*
 * Keeps a fighter's health and ammunition, current and total, and announces changes only for the
 * object tagged as the player. InitData fills the values silently; the setters store first and
 * then notify.
 */
#include "game/battle/EntityStateComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BattleTypes.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"

namespace armory {

void EntityStateComponent::InitData(int hp, int bulletNum) {
    m_hp = m_totalHp = hp;
    m_curBulletNum = m_totalBulletNum = bulletNum;
}

bool EntityStateComponent::IsPlayer() const {
    return GetSceneObject().CompareTag(kTagPlayer);
}

void EntityStateComponent::SetBulletNum(int num) {
    m_curBulletNum = num;
    if (!IsPlayer()) return;
    ValueArgs args;
    args.value = num;
    // The arguments live on this stack frame, so a listener must not keep the pointer after Notify
    // returns.
    Dispatcher::getInstance().Notify("player_bullet", &args);
    GameManager::Instance().UpdateBullet(num);
}

// Stores the value unclamped, so health can go below 0; BattleManager cuts it to 0 when saving.
void EntityStateComponent::SetHp(int hp) {
    m_hp = hp;
    if (!IsPlayer()) return;
    ValueArgs args;
    args.value = hp;
    Dispatcher::getInstance().Notify("player_blood", &args);
}

ARMORY_COMPONENT(EntityStateComponent) {
    fields.Add("m_curBulletNum", &EntityStateComponent::m_curBulletNum);
    fields.Add("m_totalBulletNum", &EntityStateComponent::m_totalBulletNum);
    fields.Add("m_hp", &EntityStateComponent::m_hp);
    fields.Add("m_totalHp", &EntityStateComponent::m_totalHp);
}

}  // namespace armory
