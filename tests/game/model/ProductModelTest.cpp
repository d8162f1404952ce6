/*
 * Checks how the product model turns the product table into grouped lists and single products, and
 * how the bought flag is saved. The model is a singleton that reads its table when first asked
 * for, so each test writes ProductData.txt before the first Instance call. Saved flags go to the
 * store the fixture gives to the engine, and resetting the singletons makes the next Instance call
 * build a new model from the same table and store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/model/ProductModel.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/game/config/TestDataFolder.h"

namespace armory {
namespace {

// Writes one section of the table in its key=value form. The isRepeat and removeAds columns work
// the other way round from what one expects: 0 makes the product's getter return true and 1 makes
// it return false. The diamond amount is the last two digits of the ID, so 20001 gives 1, which
// ties the value to its row.
std::string ProductRecord(int id, int isRepeat, int receiveType, int removeAds, const std::string& discount) {
    const std::string n = std::to_string(id);
    return "[" + n + "]\nId=" + n + "\nIsRepeat=" + std::to_string(isRepeat) + "\nT1_ProductName=\"t1_" + n +
           "\"\nT2_ProductName=\"t2_" + n + "\"\nT3_ProductName=\"t3_" + n +
           "\"\nT1_Amount=0.99\nT2_Amount=1.99\nT3_Amount=2.99\nReceiveType=" + std::to_string(receiveType) +
           "\nGold_ReceiveNum=1000\nDiamond_ReceiveNum=" + std::to_string(id % 100) +
           "\nStamina_ReceiveNum=5\nRemoveAds=" + std::to_string(removeAds) + "\nDiscount=\"" + discount +
           "\"\nIconName=\"icon" + n + "\"\n";
}

class ProductModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A model left by an earlier test would still hold that test's table.
        SingletonRegistry::ResetAll();
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
    }
    // Runs before the fixture's members are destroyed, so no singleton outlives the store and the
    // table folder it worked with.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    static std::vector<int> IDs(const std::vector<Product*>& products) {
        std::vector<int> ids;
        for (const Product* product : products) ids.push_back(product->ID());
        return ids;
    }

    test::TestDataFolder m_Data;
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

// The group is the ID divided by 10000, so 20001 belongs to group 2. The records are written out
// of order, 10003 before 10001, yet the list has to come back in ascending order.
TEST_F(ProductModelTest, GroupsProductsByTheirTenThousandsDigit) {
    // Group 3 has no first product (30001), so it does not exist although 30002 is listed.
    m_Data.WriteTable("ProductData.txt",
                      ProductRecord(10003, 0, 1, 1, "") + ProductRecord(10001, 0, 1, 1, "") +
                          ProductRecord(20001, 1, 3, 0, "50%") + ProductRecord(10002, 0, 1, 1, "") +
                          ProductRecord(30002, 0, 0, 1, "") + ProductRecord(80001, 0, 2, 1, ""));
    const ProductModel& model = ProductModel::Instance();
    EXPECT_EQ(IDs(model.GetListByType(1)), (std::vector<int>{10001, 10002, 10003}));
    EXPECT_EQ(IDs(model.GetListByType(2)), (std::vector<int>{20001}));
    EXPECT_EQ(IDs(model.GetListByType(3)), std::vector<int>{});
    EXPECT_EQ(IDs(model.GetListByType(8)), (std::vector<int>{80001}));
    // A group with no rows at all gives an empty list, just like group 3, whose first product is
    // absent.
    EXPECT_EQ(IDs(model.GetListByType(9)), std::vector<int>{});
    EXPECT_EQ(model.T, "1");
}

TEST_F(ProductModelTest, ProductsReadTheirRowAndTier1) {
    m_Data.WriteTable("ProductData.txt",
                      ProductRecord(10001, 0, 1, 1, "") + ProductRecord(20001, 1, 3, 0, "50%"));
    ProductModel& model = ProductModel::Instance();
    // An unknown ID gives a null pointer, so the lookups below dereference only IDs that are in
    // the table.
    EXPECT_EQ(model.GetListByID(30001), nullptr);

    const Product& pack = *model.GetListByID(10001);
    // The row holds IsRepeat=0 and RemoveAds=1, and the getters return the opposite; the bundle
    // further down has 1 and 0 and covers the other half.
    EXPECT_TRUE(pack.IsRepeat());
    EXPECT_FALSE(pack.RemoveAds());
    EXPECT_EQ(pack.ReceiveType(), ReceiveType::Diamond);
    EXPECT_EQ(pack.Discount(), "");

    const Product& bundle = *model.GetListByID(20001);
    EXPECT_FALSE(bundle.IsRepeat());
    EXPECT_TRUE(bundle.RemoveAds());
    EXPECT_EQ(bundle.ReceiveType(), ReceiveType::Synthesize);
    EXPECT_EQ(bundle.T1_ProductName(), "t1_20001");
    EXPECT_EQ(bundle.T2_ProductName(), "t2_20001");
    EXPECT_EQ(bundle.T3_ProductName(), "t3_20001");
    EXPECT_FLOAT_EQ(bundle.T2_Amount(), 1.99f);
    EXPECT_FLOAT_EQ(bundle.T3_Amount(), 2.99f);
    // The getters without a tier prefix return the values of tier 1, here 0.99 and not 1.99 or
    // 2.99.
    EXPECT_EQ(bundle.ProductName(), "t1_20001");
    EXPECT_FLOAT_EQ(bundle.Amount(), 0.99f);
    EXPECT_EQ(bundle.Gold_ReceiveNum(), 1000);
    EXPECT_EQ(bundle.Diamond_ReceiveNum(), 1);
    EXPECT_EQ(bundle.Stamina_ReceiveNum(), 5);
    EXPECT_EQ(bundle.Discount(), "50%");
    EXPECT_EQ(bundle.IconName(), "icon20001");
}

TEST_F(ProductModelTest, BoughtFlagIsStoredAndSharedByBothListings) {
    m_Data.WriteTable("ProductData.txt",
                      ProductRecord(10001, 0, 1, 1, "") + ProductRecord(20001, 1, 3, 0, ""));
    ProductModel& model = ProductModel::Instance();
    EXPECT_FALSE(model.GetListByID(20001)->IsShoped());
    // The product is changed through the group list and read through the ID lookup, so both must
    // hand out the same object and not copies of it.
    model.GetListByType(2).front()->SetIsShoped(true);
    EXPECT_TRUE(model.GetListByID(20001)->IsShoped());
    EXPECT_EQ(m_Store.GetString("m_IsShoped20001"), "true");
    // The ID is part of the key, and only the changed product is written.
    EXPECT_FALSE(m_Store.HasKey("m_IsShoped10001"));

    // The store stays open, so the new model finds the flag without any flush; the other product
    // still reads as not bought.
    SingletonRegistry::ResetAll();
    EXPECT_TRUE(ProductModel::Instance().GetListByID(20001)->IsShoped());
    EXPECT_FALSE(ProductModel::Instance().GetListByID(10001)->IsShoped());
}

}  // namespace
}  // namespace armory
