#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace armory {

// A fighter's health and ammunition. The player's changes are broadcast ("player_bullet",
// "player_blood") and its bullets shown by the HUD through the game manager.
class EntityStateComponent : public engine::Component {
public:
    void InitData(int hp, int bulletNum);
    void SetBulletNum(int num);
    bool IsBulletFull() const { return m_curBulletNum >= m_totalBulletNum; }
    void ResetBullet() { SetBulletNum(m_totalBulletNum); }
    void DecreaseOneBulletNum() { SetBulletNum(m_curBulletNum - 1); }
    int GetBulletNum() const { return m_curBulletNum; }
    int GetTotalBulletNum() const { return m_totalBulletNum; }
    // Health may go below 0 and, for a toughened enemy, above the maximum.
    void SetHp(int hp);
    int GetHp() const { return m_hp; }
    int GetTotalHp() const { return m_totalHp; }

    int m_curBulletNum = 20;
    int m_totalBulletNum = 20;
    int m_hp = 100;
    int m_totalHp = 100;

private:
    ARMORY_COMPONENT_ACCESS(EntityStateComponent);
    bool IsPlayer() const;
};

}  // namespace armory
