#include "game/model/WeaponModel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/WeaponData.h"
#include "game/model/PrefsStore.h"

namespace armory {

namespace {

constexpr const char* kCurrentWeaponKey = "m_CurrentWeaponID";
constexpr const char* kCurrentIdleBuyWeaponKey = "m_CurrentIdleBuyWeaponID";
constexpr const char* kBuyTimeKey = "m_BuyTime_WeaponModel";
constexpr const char* kBuyGoldKey = "m_BuyGold";
constexpr const char* kIndexKey = "m_Index";
constexpr const char* kIdleWeaponsKey = "m_IdleWeaponIDs";

// The board's purchase prices grow by this factor per purchase from this base.
constexpr int kBuyPriceBase = 244;
constexpr float kBuyPriceGrowth = 1.0629f;
constexpr int kFirstBuyGold = 100;
constexpr std::size_t kCycleLength = 5;
// 244 x 1.0629^901 is about 1.5e26: the price stays well inside the decimal's range.
constexpr int kMaxBuyTime = 900;

}  // namespace

WeaponModel::WeaponModel() {
    const WeaponData data("WeaponData.txt");
    const int count = data.GetDataNum();
    // The values read are stored straight back, so the save holds the whole board from the first
    // run; a malformed one read as its default is not.
    const PrefsStore::RestoreScope restoring;
    m_WeaponList.reserve(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) m_WeaponList.emplace_back(data, id);
    UnlockedCar(1);

    const PrefsStore::IntRange guns{1, WeaponCount()};
    SetCurrentWeaponByID(PrefsStore::GetInt(kCurrentWeaponKey, 1, guns));
    SetCurrentIdleBuyWeaponID(PrefsStore::GetInt(kCurrentIdleBuyWeaponKey, 1, guns));
    m_BuyTime = PrefsStore::GetInt(kBuyTimeKey, 0, {0, kMaxBuyTime});
    PrefsStore::SetInt(kBuyTimeKey, m_BuyTime);
    m_BuyGold = PrefsStore::GetDecimal(kBuyGoldKey, Decimal(kFirstBuyGold), Decimal());
    PrefsStore::SetDecimal(kBuyGoldKey, m_BuyGold);
    // The position in a cycle of at most kCycleLength guns.
    SetIndex(PrefsStore::GetInt(kIndexKey, 0, {0, static_cast<int>(kCycleLength) - 1}));
    ReadIdleWeaponIDs();
    UpdateWeaponShopType();
}

void WeaponModel::ReadIdleWeaponIDs() {
    // A slot holding anything but a gun of the table is empty.
    std::vector<int> ids =
        PrefsStore::GetIntList(kIdleWeaponsKey, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, WeaponCount()}, 0);
    constexpr auto slots = static_cast<std::size_t>(kSlotCount);
    if (ids.size() != slots) {
        // Extra slots are dropped, missing ones are empty.
        PrefsStore::ReportMalformed(kIdleWeaponsKey, PrefsStore::GetString(kIdleWeaponsKey),
                                    "a list of " + std::to_string(kSlotCount) + " slots");
        ids.resize(slots, 0);
    }
    m_IdleWeaponIDs = std::move(ids);
    PrefsStore::SetIntList(kIdleWeaponsKey, m_IdleWeaponIDs);
}

void WeaponModel::SetBuyTime(int value) {
    // Past the cap the price stays where it is rather than leaving the decimal's range.
    m_BuyTime = std::clamp(value, 0, kMaxBuyTime);
    m_BuyGold = Decimal::Truncate(Decimal(kBuyPriceBase) * PriceFactor(kBuyPriceGrowth, m_BuyTime + 1));
    PrefsStore::SetInt(kBuyTimeKey, m_BuyTime);
    PrefsStore::SetDecimal(kBuyGoldKey, m_BuyGold);
}

void WeaponModel::SetIndex(int value) {
    m_Index = value;
    PrefsStore::SetInt(kIndexKey, value);
}

int WeaponModel::GetUnlockedMaxWeapon() const {
    int highest = 0;
    for (const Weapon& weapon : m_WeaponList) {
        if (!weapon.Locked()) highest = std::max(highest, weapon.ID());
    }
    return highest;
}

bool WeaponModel::IsMaxWeaponByID(int id) const {
    return !m_WeaponList.empty() && m_WeaponList.back().ID() == id;
}

void WeaponModel::UnlockedCar(int id) {
    GetWeaponById(id).SetLocked(false);
}

void WeaponModel::SetCurrentWeaponByID(int ID) {
    GetWeaponById(ID);  // an unknown gun is a programming error, before anything is stored
    m_CurrentWeaponID = ID;
    PrefsStore::SetInt(kCurrentWeaponKey, ID);
}

bool WeaponModel::SetWeaponByID(int weaponid) {
    if (weaponid < 1 || weaponid > WeaponCount()) return false;
    m_CurrentWeaponID = weaponid;
    return true;
}

void WeaponModel::UpdateWeaponShopType() {
    const int a = GetUnlockedMaxWeapon();
    for (Weapon& weapon : m_WeaponList) {
        const int id = weapon.ID();
        WeaponShopType type = WeaponShopType::NoThing;
        if (a > 4) {
            if (id > a)
                type = WeaponShopType::NoThing;
            else if (id > a - 2)
                type = WeaponShopType::ShowInfo;
            else if (id > a - 5)
                type = id > 3 ? WeaponShopType::Diamond : WeaponShopType::Gold;
            else
                type = WeaponShopType::Gold;
        } else if (a == 4) {
            type = id <= 2 ? WeaponShopType::Gold : WeaponShopType::NoThing;
        } else {
            type = id == 1 ? WeaponShopType::Gold : WeaponShopType::NoThing;
        }
        weapon.SetWeaponShopType(type);
    }
}

void WeaponModel::UpdatemCurrentIdleBuyWeapon() {
    SetBuyTime(m_BuyTime + 1);
    const int a = GetUnlockedMaxWeapon();
    int next = m_CurrentIdleBuyWeaponID;
    if (a > 2) {
        const int b = a < 6 ? 1 : a - 4;
        // Until two strong guns stand on the board it keeps selling the cycle's top gun.
        next = GetHasWeaponID(a - 2, 2) ? NextInCycle(b) : b;
    }
    SetCurrentIdleBuyWeaponID(next);
    GetWeaponById(next).SetBuy_Gold(m_BuyGold);
}

int WeaponModel::NextInCycle(int b) {
    bool removed = false;
    for (int d = b; d >= 1; --d) {
        if (std::find(m_WeaponCycle.begin(), m_WeaponCycle.end(), d) != m_WeaponCycle.end()) continue;
        m_WeaponCycle.push_back(d);
        if (m_WeaponCycle.size() > kCycleLength) {
            m_WeaponCycle.erase(std::min_element(m_WeaponCycle.begin(), m_WeaponCycle.end()));
            removed = true;
        }
    }
    if (removed) m_WeaponCycle = RandomSortList(m_WeaponCycle);
    SetIndex(m_Index + 1);
    if (m_Index >= static_cast<int>(m_WeaponCycle.size())) SetIndex(0);
    return m_WeaponCycle.at(static_cast<std::size_t>(m_Index));
}

void WeaponModel::SetCurrentIdleBuyWeaponID(int id) {
    m_CurrentIdleBuyWeaponID = id;
    PrefsStore::SetInt(kCurrentIdleBuyWeaponKey, id);
}

bool WeaponModel::GetHasWeaponID(int weaponid, int hasNum) const {
    const auto count = std::count_if(m_IdleWeaponIDs.begin(), m_IdleWeaponIDs.end(),
                                     [weaponid](int id) { return id >= weaponid; });
    return count >= hasNum;
}

void WeaponModel::SetIdleWeaponID(int index, int weaponid) {
    m_IdleWeaponIDs.at(static_cast<std::size_t>(index)) = weaponid;
    PrefsStore::SetIntList(kIdleWeaponsKey, m_IdleWeaponIDs);
}

std::vector<int> WeaponModel::RandomSortList(const std::vector<int>& list) {
    engine::Random& random = engine::Random::Current();
    std::vector<int> sorted;
    sorted.reserve(list.size());
    for (const int item : list) {
        const int at = random.RangeInclusive(0, static_cast<int>(sorted.size()));
        sorted.insert(sorted.begin() + at, item);
    }
    return sorted;
}

}  // namespace armory
