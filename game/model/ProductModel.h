#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/model/Product.h"

namespace armory {

// The store's products by group (the ten-thousands digit of the ID: group 1 the diamond packs,
// product 20001 of group 2 the gift bundle) and their bought flags.
class ProductModel : public Singleton<ProductModel> {
public:
    ProductModel();

    static constexpr int kGroupCount = 8;

    // The products of group keyType in ID order; empty for a group the table does not have.
    std::vector<Product*> GetListByType(int keyType) const;
    // The product with that ID, or null.
    Product* GetListByID(int id);
    std::vector<Product>& AllProductList() { return m_AllProductList; }

    // The current price tier.
    std::string T = "1";

private:
    std::vector<Product> m_AllProductList;
    // Group -> its products, pointing into m_AllProductList (filled once, never resized after).
    std::map<int, std::vector<Product*>> m_Dic;
};

}  // namespace armory
