#pragma once

#include <vector>

#include "game/core/Decimal.h"
#include "game/core/Singleton.h"
#include "game/model/Weapon.h"

namespace armory {

// The gun catalogue with its unlocked guns, the gun carried into battle, the twelve slots of the
// merge board and the price and choice of the board's next purchase. Weapon IDs are 1..WeaponCount
// (entry id - 1 of the list); an ID outside that range is a programming error.
class WeaponModel : public Singleton<WeaponModel> {
public:
    WeaponModel();

    static constexpr int kSlotCount = 12;

    const std::vector<Weapon>& WeaponList() const { return m_WeaponList; }
    int WeaponCount() const { return static_cast<int>(m_WeaponList.size()); }
    int WeaponListCount() const { return WeaponCount(); }

    // Purchases made with the board's buy button; setting it prices the next purchase.
    int BuyTime() const { return m_BuyTime; }
    void SetBuyTime(int value);
    // Price of the board's next purchase.
    const Decimal& BuyGold() const { return m_BuyGold; }
    int Index() const { return m_Index; }
    void SetIndex(int value);
    Weapon& CurrentWeapon() { return GetWeaponById(m_CurrentWeaponID); }
    const Weapon& CurrentWeapon() const { return GetWeaponById(m_CurrentWeaponID); }
    Weapon& CurrentIdleBuyWeapon() { return GetWeaponById(m_CurrentIdleBuyWeaponID); }
    const Weapon& CurrentIdleBuyWeapon() const { return GetWeaponById(m_CurrentIdleBuyWeaponID); }
    // Gun ID per board slot, 0 for an empty slot.
    const std::vector<int>& IdleWeaponIDs() const { return m_IdleWeaponIDs; }

    Weapon& GetWeaponById(int id) { return m_WeaponList.at(static_cast<std::size_t>(id - 1)); }
    const Weapon& GetWeaponById(int id) const { return m_WeaponList.at(static_cast<std::size_t>(id - 1)); }
    // The highest unlocked gun, 0 if none.
    int GetUnlockedMaxWeapon() const;
    bool IsMaxWeaponByID(int id) const;
    void UnlockedCar(int id);
    // The battle gun, stored.
    void SetCurrentWeaponByID(int ID);
    // The battle gun for this run only; false (and no change) for an unknown gun.
    bool SetWeaponByID(int weaponid);

    // Recomputes how the shop offers every gun.
    void UpdateWeaponShopType();
    // Prices and picks the buy button's next gun after a board purchase.
    void UpdatemCurrentIdleBuyWeapon();
    // At least hasNum slots hold weaponid or a higher gun.
    bool GetHasWeaponID(int weaponid, int hasNum) const;
    // Gun weaponid (0 for none) onto board slot index; the whole board is stored.
    void SetIdleWeaponID(int index, int weaponid);
    int GetIdleWeaponID(int index) const { return m_IdleWeaponIDs.at(static_cast<std::size_t>(index)); }

    // The same items in random order.
    static std::vector<int> RandomSortList(const std::vector<int>& list);

private:
    void ReadIdleWeaponIDs();
    void SetCurrentIdleBuyWeaponID(int id);
    // The buy cycle's next gun when the board is strong enough; b is the cycle's highest gun.
    int NextInCycle(int b);

    std::vector<Weapon> m_WeaponList;
    int m_CurrentWeaponID = 1;
    int m_CurrentIdleBuyWeaponID = 1;
    int m_BuyTime = 0;
    Decimal m_BuyGold;
    int m_Index = 0;
    std::vector<int> m_IdleWeaponIDs;
    // Not stored: rebuilt by the first purchase of every run.
    std::vector<int> m_WeaponCycle;
};

}  // namespace armory
