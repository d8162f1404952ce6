/*
 * Drives the weapon model through purchases, unlocks and board changes, and checks both what it
 * answers and what it writes to a key-value store in a scratch directory. The model is a singleton
 * built on first use from that store and the weapon table, so a test seeds the store first and
 * then recreates the model to simulate a restart. Most purchase tests go through one helper that
 * repeats the board's sequence: read the price, update the bought gun, let the model choose the
 * next one. Prices are compared as text or as decimals, which keeps large amounts exact. The later
 * tests feed in stored values outside the valid range and counts beyond the last price.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/config/WeaponData.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/WeaponModel.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using Ids = std::vector<int>;

// Runs on the shipped weapon table.
class WeaponModelTest : public ::testing::Test {
protected:
    // The singletons are dropped before the store is opened, so the first Instance() call in a
    // test builds its model on this test's empty store and not on state from an earlier test.
    // Clearing the log matters just as much, because one test searches it for key names.
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
    }
    // Runs before the fixture's members are destroyed, so the singletons are reset while the store
    // and the engine still exist.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // A new run of the app on what the store holds now.
    static WeaponModel& Recreate() {
        // A reference taken from Instance() before this call belongs to the previous run. Tests
        // continue with the returned model and leave the old reference alone.
        SingletonRegistry::ResetAll();
        return WeaponModel::Instance();
    }

    // Guns 1..highest unlocked and the given guns on the first slots.
    static WeaponModel& Board(int highest, const Ids& slots) {
        // The model is recreated first, so anything a caller wants it to load must be in the store
        // before Board() is called. Slots that are not listed keep what the model loaded: on an
        // empty store Board(10, {}) still has gun 1 on slot 0.
        WeaponModel& model = Recreate();
        for (int id = 1; id <= highest; ++id) model.UnlockedCar(id);
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            model.SetIdleWeaponID(static_cast<int>(slot), slots[slot]);
        return model;
    }

    // One purchase with the board's buy button, as the board makes it; returns the price paid.
    static Decimal BuyOnBoard(WeaponModel& model) {
        // The price has to be read first, because after the two updates BuyGold() already gives
        // the price of the next purchase: the first call in a new game returns 100 and leaves 275.
        // UpdateBuyGoldTime() comes before the model's update, since that update may put another
        // gun on sale and the bought one would no longer be the current one.
        const Decimal price = model.BuyGold();
        model.CurrentIdleBuyWeapon().UpdateBuyGoldTime();
        model.UpdatemCurrentIdleBuyWeapon();
        return price;
    }

    // Reads the store directly and bypasses the model, so a check on it proves that a value was
    // saved and not just held in memory.
    std::string Stored(const std::string& key) const { return m_Store.GetString(key); }

    // Members are destroyed in reverse order: the engine goes before the store it points to, and
    // the store goes before the directory that holds its file.
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

TEST_F(WeaponModelTest, BuildsOneGunPerTableRecord) {
    const WeaponData table("WeaponData.txt");
    const WeaponModel& model = WeaponModel::Instance();
    // Fatal on a mismatch, because the loop below uses the model's count to look up records in the
    // table.
    ASSERT_EQ(model.WeaponCount(), table.GetDataNum());
    ASSERT_EQ(model.WeaponListCount(), table.GetDataNum());
    for (int id = 1; id <= model.WeaponCount(); ++id) {
        SCOPED_TRACE(id);
        const std::string key = std::to_string(id);
        const Weapon& gun = model.GetWeaponById(id);
        EXPECT_EQ(gun.ID(), id);
        EXPECT_EQ(gun.Weaponlevel(), id);
        EXPECT_EQ(gun.WeaponName(), table.GetWeaponName(key));
        EXPECT_EQ(gun.GunModel(), table.GetGunModel(key));
        EXPECT_EQ(static_cast<int>(gun.WeaponType()), table.GetType(key));
        EXPECT_EQ(gun.Damage(), table.GetDamage(key));
        EXPECT_EQ(gun.Magazine(), table.GetMagazineSize(key));
        EXPECT_EQ(gun.FireRate(), table.GetFiringRate(key));
        EXPECT_FLOAT_EQ(gun.Stability(), static_cast<float>(table.GetAccuracy(key)));
        EXPECT_EQ(gun.Interval(), table.GetInterval(key));
        EXPECT_EQ(gun.ShowDamage(), table.GetShowDamage(key));
        // The gold columns are compared as text, so a digit lost while parsing or printing a large
        // amount shows up as a difference.
        EXPECT_EQ(gun.Buy_Gold().ToString(), table.GetPrice_Gold(key));
        EXPECT_EQ(gun.Sell_Gold().ToString(), table.GetSellGold(key));
        EXPECT_EQ(gun.OutPut_Gold().ToString(), table.GetOutPut_Gold(key));
        EXPECT_EQ(gun.Output_Gold_Second().ToString(), table.GetOutput_Gold_Second(key));
        // The shown output is one and a half times the real one. The factor is parsed from text,
        // which keeps it an exact decimal.
        EXPECT_EQ(gun.Out_Show_Gold(), gun.OutPut_Gold() * Decimal::Parse("1.5"));
        EXPECT_EQ(gun.Buy_Diamond(), table.GetPrice_Diamond(key));
        EXPECT_EQ(gun.Locked(), id != 1);
    }
}

TEST_F(WeaponModelTest, NewPlayerHasGunOneOnTheBoard) {
    const WeaponModel& model = WeaponModel::Instance();
    EXPECT_EQ(model.IdleWeaponIDs(), (Ids{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(model.BuyGold(), Decimal(100));
    EXPECT_EQ(model.BuyTime(), 0);
    EXPECT_EQ(model.Index(), 0);
    EXPECT_EQ(model.GetUnlockedMaxWeapon(), 1);
    // Creating the model already saves the unlock of gun 1, while a gun that is still locked
    // leaves no key behind. A missing key therefore means locked.
    EXPECT_EQ(Stored("m_Locked1"), "false");
    EXPECT_FALSE(m_Store.HasKey("m_Locked2"));

    // Gun 1 is unlocked whatever was stored.
    m_Store.SetString("m_Locked1", "true");
    EXPECT_FALSE(Recreate().GetWeaponById(1).Locked());
    EXPECT_EQ(Stored("m_Locked1"), "false");
}

// The opening price of 100 is a starting value outside the growth formula, which would give 259
// for a count of 0. From the first purchase on the formula applies: a count of 1 gives 244 x
// 1.0629^2 = 275.66, cut to 275.
TEST_F(WeaponModelTest, ANewGamesBoardPurchasesGrowInPrice) {
    WeaponModel& model = WeaponModel::Instance();
    std::vector<std::string> paid;
    for (int purchase = 0; purchase < 5; ++purchase) paid.push_back(BuyOnBoard(model).ToString());
    EXPECT_EQ(paid, (std::vector<std::string>{"100", "275", "292", "311", "331"}));
    EXPECT_EQ(m_Store.GetInt("m_BuyTime_WeaponModel"), 5);
    EXPECT_EQ(Stored("m_BuyGold"), "351");
    EXPECT_EQ(Stored("m_Buy_Gold1"), "351") << "the gun on sale carries the next price";
    EXPECT_EQ(model.CurrentIdleBuyWeapon().ID(), 1);

    // The count and the price both come back from the store, so a restart neither resets the
    // growth nor repeats a price.
    const WeaponModel& next = Recreate();
    EXPECT_EQ(next.BuyTime(), 5);
    EXPECT_EQ(next.BuyGold(), Decimal(351));
}

TEST_F(WeaponModelTest, BuyTimePricesGrowInFloatSteps) {
    // 244 x 1.0629^(n + 1): the float power rounded to 7 digits, the product cut to whole gold.
    const std::map<int, std::string> prices = {{0, "259"}, {1, "275"},  {2, "292"},      {3, "311"},
                                               {4, "331"}, {20, "878"}, {100, "115643"}, {200, "51565496"}};
    WeaponModel& model = WeaponModel::Instance();
    for (const auto& [buyTime, price] : prices) {
        SCOPED_TRACE(buyTime);
        // The count jumps from 4 to 20 to 100, so the price must follow from the count alone and
        // not from the price before it. For 0 the result is 244 x 1.0629 = 259.35, cut to 259.
        model.SetBuyTime(buyTime);
        EXPECT_EQ(model.BuyGold().ToString(), price);
        EXPECT_EQ(Stored("m_BuyGold"), price);
        EXPECT_EQ(m_Store.GetInt("m_BuyTime_WeaponModel"), buyTime);
    }
}

// Strong in these boards means the highest unlocked gun minus 2, or better: with gun 10 that is 8
// and up, so {8, 7, 7} holds one strong gun, and with gun 7 it is 5 and up. A single strong gun
// puts the highest minus 4 on sale, here 6. Two of them start the cycle.
TEST_F(WeaponModelTest, BuyButtonPicksTheNextGunFromTheBoard) {
    struct Case {
        const char* name;
        int highest;
        Ids slots;
        // The gun on sale when the model is created. In the cases that expect gun 1 it is set to
        // 3, so the result can't come from the old gun simply staying.
        int storedBuyGun;
        Ids expected;
        // Index() after each purchase, parallel to expected. The index is advanced before the gun
        // is picked: the cycle 3, 2, 1 starts at index 0, so the first purchase moves to index 1
        // and sells gun 2, and the third wraps to 0 and sells gun 3.
        Ids indexes;
    };
    const std::vector<Case> cases = {
        {"up to gun 2 the gun on sale stays", 2, {2, 2}, 2, {2, 2}, {0, 0}},
        {"up to gun 5 without strong guns: gun 1", 5, {1}, 3, {1, 1}, {0, 0}},
        {"up to gun 5 with strong guns: a cycle of gun 1", 5, {3, 4}, 3, {1, 1}, {0, 0}},
        {"gun 10 with one strong gun: gun 6", 10, {8, 7, 7}, 1, {6, 6}, {0, 0}},
        {"gun 7 with two strong guns: the cycle 3, 2, 1 in order",
         7,
         {5, 6},
         1,
         {2, 1, 3, 2, 1},
         {1, 2, 0, 1, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Store.DeleteAll();
        // Must be stored before Board(), which creates the model that loads it.
        m_Store.SetInt("m_CurrentIdleBuyWeaponID", test.storedBuyGun);
        WeaponModel& model = Board(test.highest, test.slots);
        Ids sold;
        Ids indexes;
        for (std::size_t purchase = 0; purchase < test.expected.size(); ++purchase) {
            BuyOnBoard(model);
            sold.push_back(model.CurrentIdleBuyWeapon().ID());
            indexes.push_back(model.Index());
            // The shared price moves along with the sale: whichever gun was just picked must carry
            // the model's current price.
            EXPECT_EQ(model.CurrentIdleBuyWeapon().Buy_Gold(), model.BuyGold());
        }
        EXPECT_EQ(sold, test.expected);
        EXPECT_EQ(indexes, test.indexes);
        EXPECT_EQ(m_Store.GetInt("m_CurrentIdleBuyWeaponID"), test.expected.back());
        EXPECT_EQ(m_Store.GetInt("m_Index"), test.indexes.back());
    }
}

// The order is random, so only the range of the guns and the course of the index can be checked.
// Five entries make the index run 1, 2, 3, 4 and wrap to 0 on the fifth purchase.
TEST_F(WeaponModelTest, StrongBoardsCycleThroughTheFiveGunsBelowTheTop) {
    // Gun 10 with two guns of 8 or more: the cycle is 2..6 in a shuffled order, 1 dropped again.
    WeaponModel& model = Board(10, {8, 9});
    Ids indexes;
    for (int purchase = 0; purchase < 6; ++purchase) {
        BuyOnBoard(model);
        const int sold = model.CurrentIdleBuyWeapon().ID();
        EXPECT_GE(sold, 2);
        EXPECT_LE(sold, 6);
        indexes.push_back(model.Index());
    }
    EXPECT_EQ(indexes, (Ids{1, 2, 3, 4, 0, 1}));

    // The cycle is not stored: the next run rebuilds it (3, 2, 1 unshuffled), going on from the
    // stored index.
    m_Store.DeleteAll();
    // With index 1 loaded, the purchase moves to index 2, the last entry of 3, 2, 1, which is gun
    // 1. A model that forgot the index would land on index 1 and sell gun 2.
    m_Store.SetInt("m_Index", 1);
    WeaponModel& next = Board(7, {5, 6});
    BuyOnBoard(next);
    EXPECT_EQ(next.Index(), 2);
    EXPECT_EQ(next.CurrentIdleBuyWeapon().ID(), 1);
}

// Each letter stands for one gun in table order. With gun 10 unlocked, guns 1 to 5 sell for gold,
// 6 to 8 for diamonds, and 9 and 10 are only shown. With gun 40 the same top five follow 35 gold
// guns.
TEST_F(WeaponModelTest, ShopOfferDependsOnTheHighestGun) {
    // G gold, D diamonds, S shown only, N hidden; every gun not listed is hidden.
    const std::map<int, std::string> cases = {
        {1, "G"},
        {3, "G"},
        {4, "GG"},
        {5, "GGGSS"},
        {7, "GGGDDSS"},
        {10, "GGGGGDDDSS"},
        {40, std::string(35, 'G') + "DDDSS"},
    };
    const std::map<WeaponShopType, char> letters = {{WeaponShopType::Gold, 'G'},
                                                    {WeaponShopType::Diamond, 'D'},
                                                    {WeaponShopType::ShowInfo, 'S'},
                                                    {WeaponShopType::NoThing, 'N'}};
    for (const auto& [highest, offered] : cases) {
        SCOPED_TRACE(highest);
        m_Store.DeleteAll();
        WeaponModel& model = Board(highest, {});
        model.UpdateWeaponShopType();
        std::string shop;
        // at() throws for a type that has no letter, so an unexpected offer type fails the test
        // and can't slip through as a blank.
        for (const Weapon& gun : model.WeaponList()) shop += letters.at(gun.WeaponShopType());
        std::string expected = offered;
        // Pads the expected text with N up to the size of the table, so the cases need not know
        // how many guns there are.
        expected.resize(shop.size(), 'N');
        EXPECT_EQ(shop, expected);
    }
    // Creation works the offer out from the stored unlocks.
    EXPECT_EQ(Recreate().GetWeaponById(38).WeaponShopType(), WeaponShopType::Diamond);
}

TEST_F(WeaponModelTest, BoardSlotsAndTheBattleGun) {
    WeaponModel& model = Board(9, {8, 9, 3});
    EXPECT_EQ(Stored("m_IdleWeaponIDs"), "8,9,3,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(model.GetIdleWeaponID(1), 9);
    // True when at least the given number of board guns have this id or a higher one. On 8, 9, 3
    // two guns reach 8, one reaches 9, all three reach 3 and none reaches 10.
    EXPECT_TRUE(model.GetHasWeaponID(8, 2));
    EXPECT_FALSE(model.GetHasWeaponID(9, 2));
    EXPECT_TRUE(model.GetHasWeaponID(3, 3));
    EXPECT_FALSE(model.GetHasWeaponID(10, 1));

    EXPECT_TRUE(model.IsMaxWeaponByID(model.WeaponCount()));
    EXPECT_FALSE(model.IsMaxWeaponByID(model.WeaponCount() - 1));

    // Two setters with different lifetimes: this one saves the battle gun, while SetWeaponByID()
    // changes it for the current run only. An id outside 1 to the weapon count makes the latter
    // return false and leave gun 5 in place.
    model.SetCurrentWeaponByID(7);
    EXPECT_EQ(m_Store.GetInt("m_CurrentWeaponID"), 7);
    EXPECT_TRUE(model.SetWeaponByID(5));
    EXPECT_EQ(model.CurrentWeapon().ID(), 5);
    EXPECT_FALSE(model.SetWeaponByID(0));
    EXPECT_FALSE(model.SetWeaponByID(model.WeaponCount() + 1));
    EXPECT_EQ(model.CurrentWeapon().ID(), 5);
    EXPECT_EQ(m_Store.GetInt("m_CurrentWeaponID"), 7) << "a trial gun is for this run only";

    const WeaponModel& next = Recreate();
    EXPECT_EQ(next.CurrentWeapon().ID(), 7);
    EXPECT_EQ(next.IdleWeaponIDs(), (Ids{8, 9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(next.GetUnlockedMaxWeapon(), 9);
}

TEST_F(WeaponModelTest, HighestUnlockedGunIgnoresGaps) {
    WeaponModel& model = WeaponModel::Instance();
    model.UnlockedCar(5);
    // Unlocking a lower gun after a higher one must not bring the maximum down, hence 5 before 3.
    model.UnlockedCar(3);
    EXPECT_EQ(model.GetUnlockedMaxWeapon(), 5);
    EXPECT_EQ(Stored("m_Locked5"), "false");
    EXPECT_FALSE(m_Store.HasKey("m_Locked4"));
}

TEST_F(WeaponModelTest, ShopPricesGrowPerPurchase) {
    Weapon& gun = WeaponModel::Instance().GetWeaponById(3);
    // A fractional price makes the cut visible. The factor is ten to the power of the purchase
    // count: the first purchase turns 123.45 into 1234, the second multiplies by 100 and gives
    // 123400. Once UpdateBuyGoldTime() has reset the count, the next one multiplies by 10 again.
    gun.SetBuy_Gold(Decimal::Parse("123.45"));
    gun.OnShopGoldPurchase();
    EXPECT_EQ(Stored("m_Buy_Gold3"), "1234") << "123.45 x 10, cut to whole gold";
    gun.OnShopGoldPurchase();
    EXPECT_EQ(Stored("m_Buy_Gold3"), "123400");
    EXPECT_EQ(m_Store.GetInt("m_Buy_Time_ByGold3"), 2);
    gun.UpdateBuyGoldTime();
    EXPECT_EQ(m_Store.GetInt("m_Buy_Time_ByGold3"), 0);
    gun.OnShopGoldPurchase();
    EXPECT_EQ(gun.Buy_Gold(), Decimal(1234000));

    // Diamond prices grow by a fixed step from the table, so two purchases add exactly two steps.
    // The base is read before the first of them.
    const int base = gun.Buy_Diamond();
    const int step = WeaponData("WeaponData.txt").GetAdd_Diamond("3");
    gun.UpdateBuyDiamond();
    gun.UpdateBuyDiamond();
    EXPECT_EQ(gun.Buy_Diamond(), base + 2 * step);
    EXPECT_EQ(m_Store.GetInt("m_Buy_Time_ByDiamond3"), 2);

    const Weapon& stored = Recreate().GetWeaponById(3);
    EXPECT_EQ(stored.Buy_Gold(), Decimal(1234000));
    EXPECT_EQ(stored.Buy_Time_ByGold(), 1);
    EXPECT_EQ(stored.Buy_Diamond(), base + 2 * step);
}

TEST_F(WeaponModelTest, RandomSortListShufflesUniformly) {
    std::map<Ids, int> orders;
    // Each of the six orders is expected 100 times in 600 runs, with a standard deviation of about
    // 9. The limits of 60 and 140 lie more than four deviations away, so a fair shuffle rarely
    // fails by chance.
    for (int run = 0; run < 600; ++run) ++orders[WeaponModel::RandomSortList({1, 2, 3})];
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 60) << ::testing::PrintToString(order);
        EXPECT_LT(count, 140) << ::testing::PrintToString(order);
    }
    EXPECT_EQ(WeaponModel::RandomSortList({}), Ids{});
}

TEST_F(WeaponModelTest, StoredStateTheModelCannotUseIsRepairedButKept) {
    const int count = WeaponModel::Instance().WeaponCount();
    // The first id after the table, taken from the model so that the case still tests the boundary
    // when guns are added.
    const std::string past = std::to_string(count + 1);
    const Ids empty(12, 0);
    struct Case {
        const char* name;
        const char* key;
        std::string stored;
        Ids slots;          // the board the model plays with
        // One field serves both guns, since every case falls back to gun 1 for each of them.
        int battleGun = 1;  // the battle gun and the gun on sale
        int index = 0;
        std::string buyGold = "100";
    };
    const std::vector<Case> cases = {
        {"too few slots", "m_IdleWeaponIDs", "1,2,3", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"too many slots",
         "m_IdleWeaponIDs",
         "1,2,3,4,5,6,7,8,9,10,11,12,13",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"a bad slot is empty, the other guns stay",
         "m_IdleWeaponIDs",
         "5,5,7,x,0,0,0,0,0,0,0,0",
         {5, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"guns outside the table are empty slots",
         "m_IdleWeaponIDs",
         "1," + past + ",-1,99,2147483647,0,0,0,0,0,0,0",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"slots that are no list", "m_IdleWeaponIDs", "a,b", empty},
        {"battle gun 0", "m_CurrentWeaponID", "0", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"battle gun past the table", "m_CurrentWeaponID", "99", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"gun on sale past the table",
         "m_CurrentIdleBuyWeaponID",
         past,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative index", "m_Index", "-1", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"index past the cycle", "m_Index", "2147483647", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"purchases beyond any price",
         "m_BuyTime_WeaponModel",
         "2147483647",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative purchases", "m_BuyTime_WeaponModel", "-3", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a price that pays the player", "m_BuyGold", "-1000", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a price that is no number", "m_BuyGold", "12a", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_Store.DeleteAll();
        engine::Log::ClearMemory();
        const std::string key = test.key;
        const bool text = key == "m_IdleWeaponIDs" || key == "m_BuyGold";
        // The list and the price are stored as text and the other keys as integers, matching how
        // the tests above read them back.
        if (text)
            m_Store.SetString(key, test.stored);
        else
            m_Store.SetInt(key, std::stoi(test.stored));
        WeaponModel& model = Recreate();
        // The repair has to name the key in the log. The log is cleared for each case, so a
        // message from an earlier one can't satisfy this.
        EXPECT_TRUE(engine::Log::Contains(key));
        EXPECT_EQ(model.IdleWeaponIDs(), test.slots);
        EXPECT_EQ(model.CurrentWeapon().ID(), test.battleGun);
        EXPECT_EQ(model.CurrentIdleBuyWeapon().ID(), test.battleGun);
        EXPECT_EQ(model.Index(), test.index);
        EXPECT_EQ(model.BuyGold().ToString(), test.buyGold);
        // Not written back at creation; the original is kept beside it.
        ASSERT_TRUE(m_Store.Lookup(key).has_value());
        EXPECT_EQ(m_Store.Lookup(key)->value, test.stored);
        // The unusable text is kept under the key with ".bad" added, so it survives once the model
        // saves over the original key.
        EXPECT_EQ(m_Store.GetString(key + ".bad"), test.stored);
        // The repaired state is usable, and a purchase costs gold.
        const Decimal price = model.BuyGold();
        BuyOnBoard(model);
        // Strictly above zero, while the repaired price before the purchase may also be zero.
        EXPECT_GT(model.BuyGold(), Decimal());
        EXPECT_GE(price, Decimal());
    }
}

TEST_F(WeaponModelTest, PurchasesPastTheLastPriceKeepThatPrice) {
    WeaponModel& model = WeaponModel::Instance();
    // 900 is the highest count that has a price of its own. Anything above leaves the count at 900
    // and the price unchanged, even INT_MAX, where n + 1 would no longer fit an int.
    model.SetBuyTime(900);
    const Decimal last = model.BuyGold();
    EXPECT_GT(last, Decimal::Parse("100000000000000000000000000"));
    model.SetBuyTime(901);
    EXPECT_EQ(model.BuyTime(), 900);
    EXPECT_EQ(model.BuyGold(), last);
    model.SetBuyTime(INT_MAX);
    EXPECT_EQ(model.BuyGold(), last);
}

}  // namespace
}  // namespace armory
