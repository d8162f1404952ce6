#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

class Product;

// One diamond pack of the store: icon, diamonds, price and discount label; pressing it asks the
// store to buy the product. The row keeps the product's ID, not the product.
class IAPItem : public engine::Component {
public:
    using ClickAction = std::function<void(Product& pro, const std::string& proName, float amount)>;

    // "$ 4.99": two places and a point, whatever the locale.
    static std::string PriceText(float amount);
    // The sprite of icons whose file name is iconName, the last one when several are; empty if none.
    static std::string FindIcon(const std::vector<std::string>& icons, const std::string& iconName);

    void Init(const Product& pro, ClickAction click, const std::string& icon);

    int productId = 0;
    std::string ProductName;
    float Amount = 0.0f;

    // Set in the row's template.
    engine::Ref<engine::Button> btnClick;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Text> txtDiscount;

private:
    ARMORY_COMPONENT_ACCESS(IAPItem);

    ClickAction clickAction;
};

}  // namespace armory
