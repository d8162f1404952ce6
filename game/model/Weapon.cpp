/*
 * Builds one gun from its table record and keeps the changing part of its state, the lock, the
 * gold price and the two purchase counts, in step with PrefsStore. The constructor reads that
 * state back over the table's values. The setters write member and key together, so the purchase
 * methods go through them instead of touching the members. PriceFactor turns a purchase count into
 * a price multiplier.
 */
#include "game/model/Weapon.h"

#include <cmath>

#include "game/config/WeaponData.h"
#include "game/model/PrefsStore.h"

namespace armory {

Decimal PriceFactor(float base, int exponent) {
    // The float power the prices were balanced with: computed wide, rounded to float once.
    const auto power = static_cast<float>(std::pow(static_cast<double>(base), exponent));
    return Decimal::FromFloat(power);
}

namespace {

// Each diamond purchase adds a step to the price: a million of them is far past any player and
// far from overflowing.
constexpr int kMaxBuyTimeByDiamond = 1'000'000;
// Each gold purchase multiplies the price by ten; more than 28 leaves the decimal's range.
constexpr int kMaxBuyTimeByGold = 28;

}  // namespace

Weapon::Weapon(const WeaponData& data, int id) : Weapon(data, id, std::to_string(id)) {}

// Members initialise in the order the class declares them: m_ID comes first because Key() appends
// it, and m_OutPut_Gold precedes m_Out_Show_Gold, which is worked out from it (10 shows as 15).
Weapon::Weapon(const WeaponData& data, int id, const std::string& record)
    : m_ID(id),
      m_Weaponlevel(id),
      m_WeaponName(data.GetWeaponName(record)),
      m_GunModel(data.GetGunModel(record)),
      m_WeaponType(static_cast<armory::WeaponType>(data.GetType(record))),
      m_Locked(PrefsStore::GetBool(Key("m_Locked"), true)),
      m_Buy_Gold(
          PrefsStore::GetDecimal(Key("m_Buy_Gold"), Decimal::Parse(data.GetPrice_Gold(record)), Decimal())),
      m_Buy_Diamond(data.GetPrice_Diamond(record)),
      m_Buy_Add_Diamond(data.GetAdd_Diamond(record)),
      m_Buy_Time_ByDiamond(PrefsStore::GetInt(Key("m_Buy_Time_ByDiamond"), 0, {0, kMaxBuyTimeByDiamond})),
      m_Buy_Time_ByGold(PrefsStore::GetInt(Key("m_Buy_Time_ByGold"), 0, {0, kMaxBuyTimeByGold})),
      m_Sell_Gold(Decimal::Parse(data.GetSellGold(record))),
      m_OutPut_Gold(Decimal::Parse(data.GetOutPut_Gold(record))),
      m_Out_Show_Gold(m_OutPut_Gold + m_OutPut_Gold / 2),
      m_Output_Gold_Second(Decimal::Parse(data.GetOutput_Gold_Second(record))),
      m_Interval(data.GetInterval(record)),
      m_Damage(data.GetDamage(record)),
      m_Magazine(data.GetMagazineSize(record)),
      m_FireRate(data.GetFiringRate(record)),
      m_Stability(data.GetAccuracy(record)),
      m_ShowDamage(data.GetShowDamage(record)) {}

void Weapon::SetLocked(bool value) {
    m_Locked = value;
    PrefsStore::SetBool(Key("m_Locked"), value);
}

void Weapon::SetBuy_Gold(const Decimal& value) {
    m_Buy_Gold = value;
    PrefsStore::SetDecimal(Key("m_Buy_Gold"), value);
}

void Weapon::SetBuy_Time_ByDiamond(int value) {
    m_Buy_Time_ByDiamond = value;
    PrefsStore::SetInt(Key("m_Buy_Time_ByDiamond"), value);
}

void Weapon::SetBuy_Time_ByGold(int value) {
    m_Buy_Time_ByGold = value;
    PrefsStore::SetInt(Key("m_Buy_Time_ByGold"), value);
}

void Weapon::UpdateBuyDiamond() {
    SetBuy_Time_ByDiamond(m_Buy_Time_ByDiamond + 1);
}

void Weapon::UpdateBuyGold() {
    SetBuy_Time_ByGold(m_Buy_Time_ByGold + 1);
}

// Only the count goes back to 0; m_Buy_Gold keeps its value here, so the next shop purchase
// multiplies that by ten.
void Weapon::UpdateBuyGoldTime() {
    SetBuy_Time_ByGold(0);
}

void Weapon::OnShopGoldPurchase() {
    UpdateBuyGold();
    // The count must already be raised, or the first purchase would multiply by 10^0 and leave the
    // price as it was. The result is stored and multiplied again next time: 500 becomes 5000 at
    // count 1, then 500000 at count 2.
    SetBuy_Gold(Decimal::Truncate(m_Buy_Gold * PriceFactor(10.0f, m_Buy_Time_ByGold)));
}

}  // namespace armory
