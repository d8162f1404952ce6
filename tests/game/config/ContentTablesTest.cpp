/*
 * Reads the shipped tables through their own classes and checks the rules that hold within a table
 * and between tables. Weapon numbers link the shop, the battle guns, the levels and the tasks,
 * while actor and level numbers link the waves to their enemies and levels. The loops walk the
 * keys in order and carry the previous row's values along, so growth, gaps and repeats come out in
 * one pass. Anyone who edits the tables should expect a failure here to name the row that breaks a
 * rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/config/ActorData.h"
#include "game/config/CSLevelData.h"
#include "game/config/GunData.h"
#include "game/config/LevelConfigData.h"
#include "game/config/ProductData.h"
#include "game/config/TaskConfig.h"
#include "game/config/WeaponData.h"
#include "game/config/ZhuanPanConfig.h"
#include "game/core/Decimal.h"

// The shipped tables, read from the real assets through their classes: the rules the models and the
// battle rely on without checking them at run time.
namespace armory {
namespace {

// Level keys count up from here, so index i stands for level 10001 + i and index 9 for 10010.
constexpr int kFirstLevel = 10001;
// Stands in the waves' actor column in place of an actor number and marks the row that moves the
// player.
constexpr char kPlayer[] = "player";
const std::set<std::string> kMaps = {"001", "002", "003", "004", "005", "006", "007"};

// Text that does not parse is recorded as a failure but does not stop the test, so the remaining
// rows are still checked.
Decimal Gold(const std::string& text) {
    Decimal value;
    EXPECT_TRUE(Decimal::TryParse(text, value)) << "'" << text << "' is not a plain decimal";
    return value;
}

// Pads the number to two digits: weapon 7 gives "Gun_07" and weapon 40 gives "Gun_40".
std::string GunModel(int id) {
    char name[16];
    std::snprintf(name, sizeof(name), "Gun_%02d", id);
    return name;
}

class ContentTablesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the five tables are read again each time and no
    // test sees another's copy.
    const WeaponData m_Weapons{"WeaponData.txt"};
    const GunData m_Guns{"GunData.txt"};
    const ActorData m_Actors{"ActorData.txt"};
    const LevelConfigData m_Levels{"LevelConfigData.txt"};
    const CSLevelData m_Waves{"CSLevelData.txt"};
};

TEST_F(ContentTablesTest, WeaponsAreConsecutiveFromOneWithTheirOwnModels) {
    ASSERT_GE(m_Weapons.GetDataNum(), 40);
    std::set<std::string> models;
    // Types may stay equal or rise from one weapon to the next, within 1 to 4. Together with the
    // set compared at the end, this shows that the four classes come in order and that none is
    // left out.
    int previousType = 1;
    std::set<int> types;
    for (int id = 1; id <= m_Weapons.GetDataNum(); ++id) {
        const std::string key = std::to_string(id);
        ASSERT_TRUE(m_Weapons.HasKey(key)) << "gap at weapon " << id;
        EXPECT_EQ(m_Weapons.GetGunModel(key), GunModel(id));
        // The insertion reports false when the model is already in the set, which is how a repeat
        // is found.
        EXPECT_TRUE(models.insert(m_Weapons.GetGunModel(key)).second)
            << "model of weapon " << id << " repeats";
        // Merge order walks through the classes: handguns, shotguns, submachine guns, rifles.
        const int type = m_Weapons.GetType(key);
        EXPECT_GE(type, previousType) << "weapon " << id;
        EXPECT_LE(type, 4) << "weapon " << id;
        previousType = type;
        types.insert(type);
        EXPECT_FALSE(m_Weapons.GetWeaponName(key).empty()) << "weapon " << id;
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(ContentTablesTest, GoldColumnsGrowWithEveryMergeAndReachTheLastSuffix) {
    // The starting gun's price is the board's first purchase price.
    EXPECT_EQ(Gold(m_Weapons.GetPrice_Gold("1")), Decimal(100));
    Decimal previousPrice;
    Decimal previousOutput;
    Decimal previousPayout;
    Decimal previousSell;
    for (int id = 1; id <= m_Weapons.GetDataNum(); ++id) {
        SCOPED_TRACE("weapon " + std::to_string(id));
        const std::string key = std::to_string(id);
        // Prices are compared as decimals because they pass 10^26, far beyond what a 64-bit
        // integer holds.
        const Decimal price = Gold(m_Weapons.GetPrice_Gold(key));
        const Decimal output = Gold(m_Weapons.GetOutput_Gold_Second(key));
        const Decimal payout = Gold(m_Weapons.GetOutPut_Gold(key));
        const Decimal sell = Gold(m_Weapons.GetSellGold(key));
        EXPECT_GT(price, previousPrice);
        EXPECT_GT(output, previousOutput);
        EXPECT_GT(payout, previousPayout);
        EXPECT_GT(sell, previousSell);
        // Merging two guns must pay more than keeping them: output more than doubles per level.
        EXPECT_GT(output, previousOutput * 2);
        EXPECT_LT(sell, price) << "buying and selling the same gun would make money";
        EXPECT_GT(m_Weapons.GetInterval(key), 0);
        // Moved forward only after the comparisons, so weapon n is measured against weapon n - 1.
        // After the loop previousPrice holds the last weapon's price, which the checks below use.
        previousPrice = price;
        previousOutput = output;
        previousPayout = payout;
        previousSell = sell;
    }
    const Decimal ae = Decimal::Parse("100000000000000000000000000");  // 10^26
    EXPECT_GE(previousPrice, ae);
    // Room above the last price for a few more steps of the shop's price growth.
    EXPECT_LT(previousPrice * 10, Decimal::MaxValue());
}

TEST_F(ContentTablesTest, EveryWeaponHasABattleGunThatBeatsTheOneBelow) {
    double previousDps = 0;
    for (int id = 1; id <= m_Weapons.GetDataNum(); ++id) {
        SCOPED_TRACE("weapon " + std::to_string(id));
        const std::string key = std::to_string(id);
        ASSERT_TRUE(m_Guns.HasKey(key));
        // The battle table repeats level, model, type, magazine and damage from the weapon table.
        // A change to one of these has to be made in both.
        EXPECT_EQ(m_Guns.GetWeaponLevel(key), id);
        EXPECT_EQ(m_Guns.GetGunModel(key), m_Weapons.GetGunModel(key));
        EXPECT_EQ(m_Guns.GetType(key), m_Weapons.GetType(key));
        EXPECT_EQ(m_Guns.GetMagazine(key), m_Weapons.GetMagazineSize(key));
        EXPECT_EQ(m_Weapons.GetShowDamage(key), m_Guns.GetDamage(key)) << "the shown damage is the real one";

        const float shootTime = m_Guns.GetShootTime(key);
        const int combo = m_Guns.GetCombo(key);
        ASSERT_GT(shootTime, 0.0f);
        ASSERT_GE(combo, 1);
        // A pull's burst ends before the next pull, or bursts pile up.
        EXPECT_LT(combo / m_Guns.GetFireRate(key), shootTime);
        // A full magazine must hold at least one whole burst.
        EXPECT_GE(m_Guns.GetMagazine(key), combo);
        // Damage of a pull over the time between pulls: 20 damage in bursts of 3 every 0.5 seconds
        // would be 120. Reloading is not counted, so a longer magazine alone does not make a gun
        // count as better.
        const double dps = m_Guns.GetDamage(key) * combo / static_cast<double>(shootTime);
        EXPECT_GT(dps, previousDps);
        previousDps = dps;
    }
}

TEST_F(ContentTablesTest, ActorsCoverBothEnemyBodiesAndCarryExistingEnemyGuns) {
    ASSERT_GE(m_Actors.GetDataNum(), 6);
    std::set<bool> secondBody;
    int found = 0;
    // Gaps between actor numbers are allowed. The search ends when as many actors are found as the
    // table has rows, and the limit of 2000 ends it if some lie outside the range, which the count
    // after the loop then reports.
    for (int id = 1001; found < m_Actors.GetDataNum() && id < 2000; ++id) {
        const std::string key = std::to_string(id);
        if (!m_Actors.HasKey(key)) continue;
        ++found;
        SCOPED_TRACE("actor " + key);
        // Collects whether the model is 1 or something else. Both answers must turn up for both
        // bodies to be in use.
        secondBody.insert(m_Actors.GetActorModel(key) == 1);
        const std::string gun = m_Actors.GetGunID(key);
        ASSERT_TRUE(m_Guns.HasKey(gun)) << gun;
        // Actors' guns live in the same table as the player's, so their keys must stay clear of
        // the weapon numbers.
        EXPECT_FALSE(m_Weapons.HasKey(gun)) << "an enemy gun shares a key with the player's guns";
        EXPECT_GT(m_Guns.GetDamage(gun), 0);
        EXPECT_GT(m_Guns.GetShootTime(gun), 0.0f);
    }
    EXPECT_EQ(found, m_Actors.GetDataNum()) << "actor IDs are expected as 1001 upwards";
    EXPECT_EQ(secondBody, (std::set<bool>{false, true}));
}

TEST_F(ContentTablesTest, LevelsAreConsecutiveAndGetHarder) {
    const int count = m_Levels.GetDataNum();
    ASSERT_GE(count, 60);
    std::set<std::string> maps;
    // Starts at the lowest weapon number, so the first level is held to the same rule as the rest.
    // The recommendation may stay level but never drop.
    int previousRecommend = 1;
    int previousHp = 0;
    int trials = 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = std::to_string(kFirstLevel + i);
        SCOPED_TRACE("level " + key);
        ASSERT_TRUE(m_Levels.HasKey(key));
        const std::string map = m_Levels.GetMapID(key);
        EXPECT_TRUE(kMaps.contains(map)) << map;
        maps.insert(map);

        const int recommend = m_Levels.GetRecommend(key);
        EXPECT_GE(recommend, previousRecommend);
        EXPECT_TRUE(m_Weapons.HasKey(std::to_string(recommend)));
        previousRecommend = recommend;

        const int isBoss = m_Levels.GetIsBoss(key);
        EXPECT_TRUE(isBoss == 0 || isBoss == 1) << isBoss;
        const bool boss = isBoss == 1;
        // Index 9 is level 10010, and 9 + 1 divides by 10, so that level must be a boss and its
        // neighbours must not.
        EXPECT_EQ(boss, (i + 1) % 10 == 0) << "bosses close every tenth level";
        const int hp = m_Levels.GetEnemyHP(key);
        // Bosses stand out from the level before; the level after a boss may ease off again, but
        // ordinary levels only get tougher.
        EXPECT_GT(hp, previousHp);
        // A boss does not raise the bar. With 100 for an ordinary level and 300 for the boss after
        // it, the next level needs more than 100, not more than 300.
        if (!boss) previousHp = hp;

        const int tryGun = m_Levels.GetTryGun(key);
        // Zero means that the level has no trial gun. Any other number must be an existing weapon
        // above the recommended one.
        if (tryGun != 0) {
            ++trials;
            EXPECT_TRUE(m_Weapons.HasKey(std::to_string(tryGun)));
            EXPECT_GT(tryGun, recommend) << "a trial gun is offered to beat the level";
        }
    }
    EXPECT_EQ(m_Levels.GetRecommend(std::to_string(kFirstLevel)), 1)
        << "the starting gun wins the first level";
    // Equal sets mean that the levels use all seven maps and no others.
    EXPECT_EQ(maps, kMaps);
    EXPECT_GT(trials, 0);
}

// The defaulted comparison goes through the members in the order they are declared, so round
// decides first: round 1 order 3 comes before round 2 order 1. Swapping the members would change
// both the sorting check and the order of the maps keyed by this type.
struct Wave {
    int round;
    int order;
    auto operator<=>(const Wave&) const = default;
};

// gtest finds this by the type's namespace and uses it to print a wave in failure messages.
void PrintTo(const Wave& wave, std::ostream* out) {
    *out << "round " << wave.round << " order " << wave.order;
}

TEST_F(ContentTablesTest, WavesAreContiguousPerLevelSortedAndFollowTheMapConventions) {
    const int rows = m_Waves.GetDataNum();
    ASSERT_GT(rows, 0);
    // A level goes in when its first row is met. Meeting it again after another level's rows means
    // that its rows are not together.
    std::set<int> finishedLevels;
    int currentLevel = 0;
    Wave previous{0, 0};
    // Groups the actors by level and wave for the second pass below. The map after it keeps the
    // enemy paths in the same grouping, so that repeats within a wave can be seen.
    std::map<int, std::map<Wave, std::vector<std::string>>> levels;
    std::map<int, std::map<Wave, std::set<int>>> enemyPaths;
    for (int row = 1; row <= rows; ++row) {
        const std::string key = std::to_string(row);
        SCOPED_TRACE("row " + key);
        ASSERT_TRUE(m_Waves.HasKey(key)) << "row keys run from 1 without gaps";
        const int level = std::stoi(m_Waves.GetLevelID(key));
        ASSERT_TRUE(m_Levels.HasKey(std::to_string(level))) << level;
        const Wave wave{m_Waves.GetRound(key), m_Waves.GetOrder(key)};
        // At a change of level the row is not compared with the one before, because rounds start
        // again from 1.
        if (level != currentLevel) {
            ASSERT_TRUE(finishedLevels.insert(level).second) << "rows of level " << level << " are split";
            if (currentLevel != 0) {
                EXPECT_EQ(level, currentLevel + 1) << "levels in order";
            }
            currentLevel = level;
        } else {
            // Equal waves are fine here, since several actors can belong to one wave.
            EXPECT_GE(wave, previous) << "rows sorted by round, then order";
        }
        previous = wave;

        const std::string actor = m_Waves.GetActorID(key);
        const int path = m_Waves.GetPathID(key);
        levels[level][wave].push_back(actor);
        if (actor == kPlayer) {
            // Player path s ends on spot s; spot s is where round s is fought.
            EXPECT_EQ(path, wave.round);
        } else {
            EXPECT_TRUE(m_Actors.HasKey(actor)) << actor;
            // Tens give the round and units the path within it: path 23 is the third path of round
            // 2. Units of 0 or above 6 are refused by the checks that follow.
            EXPECT_EQ(path / 10, wave.round) << "enemy paths of round s are 10s+1..10s+6";
            EXPECT_GE(path % 10, 1);
            EXPECT_LE(path % 10, 6);
            EXPECT_TRUE(enemyPaths[level][wave].insert(path).second)
                << "two enemies of one wave share path " << path;
        }
    }

    EXPECT_EQ(static_cast<int>(levels.size()), m_Levels.GetDataNum()) << "every level has waves";
    for (const auto& [level, waves] : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The timeline looks for order + 1, else round + 1 order 1, else the level is won: a gap
        // would end the level early.
        Wave expected{1, 1};
        int enemies = 0;
        for (const auto& [wave, actors] : waves) {
            if (wave != expected) {
                // After orders 1 and 2 of round 1 the loop expects round 1 order 3. If that is
                // absent, the wave found must be round 2 order 1; round 2 order 2 or round 3 order
                // 1 would fail.
                EXPECT_EQ(wave, (Wave{expected.round + 1, 1}));
            }
            // Continues from the wave actually found, so one gap is reported once and does not
            // spoil the comparisons after it.
            expected = {wave.round, wave.order + 1};
            const auto players = std::count(actors.begin(), actors.end(), kPlayer);
            if (wave == Wave{1, 1}) {
                EXPECT_EQ(players, 1) << "the first wave places the player on spot 1";
            } else if (wave.round > 1 && wave.order == 1) {
                // Comparing the whole list demands one player and no enemies in that wave, so
                // enemies of a later round can appear from order 2 on.
                EXPECT_EQ(actors, std::vector<std::string>{kPlayer}) << "a new round starts with the walk";
            } else {
                EXPECT_EQ(players, 0);
            }
            // Takes the player's row out of the wave's size, leaving the enemies.
            enemies += static_cast<int>(actors.size() - players);
        }
        EXPECT_GT(enemies, 0);
        // The map is sorted by wave, so its last entry holds the highest round.
        EXPECT_GE(waves.rbegin()->first.round, 2) << "the player moves to a new spot at least once";
    }
}

// Tasks form fixed days and two pools. Numbers 0 to 5 are set aside for the fixed days, and the
// rest must leave at least four tasks in each pool.
TEST(ContentTablesTasksTest, FixedDaysAndBothPoolsAreFilled) {
    const TaskConfig tasks("TaskConfig.txt");
    const WeaponData weapons("WeaponData.txt");
    int ordinary = 0;
    int advertising = 0;
    std::set<int> kinds;
    for (int id = 0; id < tasks.GetDataNum(); ++id) {
        const std::string key = std::to_string(id);
        SCOPED_TRACE("task " + key);
        ASSERT_TRUE(tasks.HasKey(key)) << "task IDs run from 0 without gaps";
        EXPECT_EQ(tasks.GetID(key), id);
        EXPECT_FALSE(tasks.GetTaskDes(key).empty());
        const int kind = tasks.GetTaskType(key);
        kinds.insert(kind);
        EXPECT_GT(tasks.GetCompletedNum(key), 0);
        // For this kind the completion number is a weapon number and not an amount, so it has to
        // exist in the weapon table.
        if (kind == 4) {
            EXPECT_TRUE(weapons.HasKey(std::to_string(tasks.GetCompletedNum(key)))) << "a gun to unlock";
        }
        EXPECT_GE(tasks.GetRewardType(key), 0);
        EXPECT_LE(tasks.GetRewardType(key), 2);
        // The reward is a float, and anything below 1, such as 0.5, would become 0 when cut to a
        // whole number.
        EXPECT_GE(tasks.GetRewardNum(key), 1.0f) << "a reward truncated to nothing";
        // Both counters are plain ints, so the choice yields the counter itself and the increment
        // lands on it. Zero in the column means an ordinary task, any other value an advertising
        // one.
        if (id > 5) ++(tasks.GetTaskAdOrNo(key) == 0 ? ordinary : advertising);
    }
    EXPECT_GE(tasks.GetDataNum(), 6) << "tasks 0 to 5 fill the first two days";
    EXPECT_GE(ordinary, 4);
    EXPECT_GE(advertising, 4);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ContentTablesProductsTest, StoreGroupsAreReachableAndOneProductRemovesAds) {
    const ProductData products("ProductData.txt");
    const int count = products.GetDataNum();
    ASSERT_TRUE(products.HasKey("20001")) << "the gift bundle";
    EXPECT_EQ(products.GetReceiveType("20001"), 3);
    ASSERT_TRUE(products.HasKey("10001")) << "the diamond packs open group 1";

    // The store finds group k's products only among IDs k*10000 + 0 .. k*10000 + count - 1.
    int reachable = 0;
    int removesAds = 0;
    for (int group = 1; group <= 8; ++group) {
        for (int i = 0; i < count; ++i) {
            const std::string key = std::to_string(group * 10000 + i);
            if (!products.HasKey(key)) continue;
            ++reachable;
            SCOPED_TRACE("product " + key);
            EXPECT_EQ(products.GetId(key), group * 10000 + i);
            EXPECT_GT(products.GetT1_Amount(key), 0.0f);
            EXPECT_FALSE(products.GetT1_ProductName(key).empty());
            // The first group must hold diamond packs alone, each with a positive amount, while
            // the other groups may mix their kinds.
            if (group == 1) {
                EXPECT_EQ(products.GetReceiveType(key), 1) << "group 1 lists diamond packs";
                EXPECT_GT(products.GetDiamond_ReceiveNum(key), 0);
            }
            // The column reads the other way round from its name: 0 is the value that removes ads.
            if (products.GetRemoveAds(key) == 0) ++removesAds;
        }
    }
    EXPECT_EQ(reachable, count) << "a product the store never lists";
    EXPECT_EQ(removesAds, 1);
    // With exactly one such product counted, this pins it to the gift bundle.
    EXPECT_EQ(products.GetRemoveAds("20001"), 0);
}

TEST(ContentTablesWheelTest, EightSlotsWhoseChancesAddUpToAHundred) {
    const ZhuanPanConfig wheel("ZhuanPanConfig.txt");
    // The slot count is fixed at eight and the keys run from 0 to 7, so the loop covers the whole
    // table.
    ASSERT_EQ(wheel.GetDataNum(), 8);
    int total = 0;
    for (int slot = 0; slot < 8; ++slot) {
        const std::string key = std::to_string(slot);
        SCOPED_TRACE("slot " + key);
        ASSERT_TRUE(wheel.HasKey(key));
        EXPECT_GE(wheel.GetZhaunPanRewardType(key), 0);
        EXPECT_LE(wheel.GetZhaunPanRewardType(key), 3);
        EXPECT_GT(wheel.GetZhuanPanRewardNum(key), 0);
        // A slot with no chance could never be won, and the sum alone would not show it.
        EXPECT_GT(wheel.GetZhuanPanGaiLu(key), 0);
        total += wheel.GetZhuanPanGaiLu(key);
    }
    // Chances are shares of a hundred, so raising one slot means lowering another by the same
    // amount.
    EXPECT_EQ(total, 100);
}

}  // namespace
}  // namespace armory
