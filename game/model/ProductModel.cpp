/*
 * Loads the product table into one flat list, then indexes it by group with pointers into that
 * list. Both lookups hand out the list's own elements, so a change made through a returned pointer
 * is seen by its other holders.
 */
#include "game/model/ProductModel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/config/ProductData.h"

namespace armory {

namespace {
constexpr int kGroupSize = 10000;
}  // namespace

ProductModel::ProductModel() {
    const ProductData data("ProductData.txt");
    const int count = data.GetDataNum();
    // Group -> where its products start in the list.
    std::vector<std::pair<int, std::size_t>> starts;
    for (int group = 1; group <= kGroupCount; ++group) {
        // A group exists when its first product does.
        if (!data.HasKey(std::to_string(group * kGroupSize + 1))) continue;
        starts.emplace_back(group, m_AllProductList.size());
        // Offsets run from 0 to the row count minus 1 and gaps are skipped: with 12 rows, group 2
        // is probed from 20000 to 20011.
        for (int i = 0; i < count; ++i) {
            const int id = group * kGroupSize + i;
            if (data.HasKey(std::to_string(id))) m_AllProductList.emplace_back(data, id);
        }
    }
    // Pointers only once the list stops growing.
    for (std::size_t g = 0; g < starts.size(); ++g) {
        // A group ends where the next existing one starts, the last at the end of the list. Starts
        // 0 and 5 in a list of 9 give 0-4 and 5-8.
        const std::size_t end = g + 1 < starts.size() ? starts[g + 1].second : m_AllProductList.size();
        std::vector<Product*>& products = m_Dic[starts[g].first];
        for (std::size_t i = starts[g].second; i < end; ++i) products.push_back(&m_AllProductList[i]);
    }
}

std::vector<Product*> ProductModel::GetListByType(int keyType) const {
    const auto group = m_Dic.find(keyType);
    return group == m_Dic.end() ? std::vector<Product*>{} : group->second;
}

Product* ProductModel::GetListByID(int id) {
    const auto found = std::find_if(m_AllProductList.begin(), m_AllProductList.end(),
                                    [id](const Product& product) { return product.ID() == id; });
    return found == m_AllProductList.end() ? nullptr : &*found;
}

}  // namespace armory
