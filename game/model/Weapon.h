#pragma once

#include <string>

#include "game/core/Decimal.h"

namespace armory {

class WeaponData;

// The gun class of the "Type" column. The values are the table's: never renumber.
enum class WeaponType {
    Handgun = 1,
    Shotgun = 2,
    Submachine = 3,
    Rifle = 4,
};

// How the gun shop offers a gun, worked out from the highest gun reached.
enum class WeaponShopType {
    Gold = 0,
    Diamond = 1,
    // Shown, not for sale.
    ShowInfo = 2,
    // Hidden.
    NoThing = 3,
};

// base^exponent as the price rules take it: a 32-bit float power, then 7 significant digits.
Decimal PriceFactor(float base, int exponent);

// One gun of the catalogue with its stored state (locked, current gold price, purchase counts);
// each of those setters writes its key ("m_Locked" + ID and so on) at once.
class Weapon {
public:
    // Gun id from its record; the stored keys override the table's price and the defaults.
    Weapon(const WeaponData& data, int id);

    int ID() const { return m_ID; }
    int Weaponlevel() const { return m_Weaponlevel; }
    const std::string& WeaponName() const { return m_WeaponName; }
    armory::WeaponType WeaponType() const { return m_WeaponType; }
    const std::string& GunModel() const { return m_GunModel; }
    int Damage() const { return m_Damage; }
    int Magazine() const { return m_Magazine; }
    int FireRate() const { return m_FireRate; }
    float Stability() const { return static_cast<float>(m_Stability); }
    // Gold of one payout on the board.
    const Decimal& OutPut_Gold() const { return m_OutPut_Gold; }
    // What the board shows per payout: one and a half payouts.
    const Decimal& Out_Show_Gold() const { return m_Out_Show_Gold; }
    const Decimal& Output_Gold_Second() const { return m_Output_Gold_Second; }
    const Decimal& Sell_Gold() const { return m_Sell_Gold; }
    int Interval() const { return m_Interval; }
    int ShowDamage() const { return m_ShowDamage; }

    bool Locked() const { return m_Locked; }
    void SetLocked(bool value);
    const Decimal& Buy_Gold() const { return m_Buy_Gold; }
    void SetBuy_Gold(const Decimal& value);
    // The base price plus one step per earlier diamond purchase.
    int Buy_Diamond() const { return m_Buy_Diamond + m_Buy_Time_ByDiamond * m_Buy_Add_Diamond; }
    int Buy_Time_ByDiamond() const { return m_Buy_Time_ByDiamond; }
    void SetBuy_Time_ByDiamond(int value);
    // Gold purchases in the shop since the board last bought this gun.
    int Buy_Time_ByGold() const { return m_Buy_Time_ByGold; }
    void SetBuy_Time_ByGold(int value);

    armory::WeaponShopType WeaponShopType() const { return m_WeaponShopType; }
    void SetWeaponShopType(armory::WeaponShopType value) { m_WeaponShopType = value; }

    // After a diamond purchase in the shop.
    void UpdateBuyDiamond();
    // Counts a gold purchase in the shop.
    void UpdateBuyGold();
    // The board bought this gun with its buy button.
    void UpdateBuyGoldTime();
    // After a gold purchase in the shop: counts it, then the price grows tenfold per purchase
    // counted (price x 10^count, cut to whole gold).
    void OnShopGoldPurchase();

private:
    Weapon(const WeaponData& data, int id, const std::string& record);
    std::string Key(const char* name) const { return name + std::to_string(m_ID); }

    int m_ID;
    int m_Weaponlevel;
    std::string m_WeaponName;
    std::string m_GunModel;
    armory::WeaponType m_WeaponType;
    bool m_Locked;
    Decimal m_Buy_Gold;
    int m_Buy_Diamond;
    int m_Buy_Add_Diamond;
    int m_Buy_Time_ByDiamond;
    int m_Buy_Time_ByGold;
    Decimal m_Sell_Gold;
    Decimal m_OutPut_Gold;
    Decimal m_Out_Show_Gold;
    Decimal m_Output_Gold_Second;
    int m_Interval;
    int m_Damage;
    int m_Magazine;
    int m_FireRate;
    int m_Stability;
    int m_ShowDamage;
    armory::WeaponShopType m_WeaponShopType = armory::WeaponShopType::NoThing;
};

}  // namespace armory
