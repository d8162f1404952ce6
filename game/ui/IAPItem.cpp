/*
 * Fills one store row from a product and forwards presses to the store. Init copies the ID, name
 * and amount, so the row holds no pointer into the product list; the product is looked up again at
 * each press. Widgets that the template leaves unset are skipped.
 */
#include "game/ui/IAPItem.h"

#include <charconv>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/ProductModel.h"

namespace armory {

ARMORY_COMPONENT(IAPItem) {
    fields.Add("btnClick", &IAPItem::btnClick);
    fields.Add("imgIcon", &IAPItem::imgIcon);
    fields.Add("txtPrice", &IAPItem::txtPrice);
    fields.Add("txtDiamond", &IAPItem::txtDiamond);
    fields.Add("txtDiscount", &IAPItem::txtDiscount);
}

std::string IAPItem::PriceText(float amount) {
    // to_chars ignores the locale; whole cents keep 4.99 from printing as 4.98999.
    const long cents = std::lround(static_cast<double>(amount) * 100.0);
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, cents / 100);
    // 4.99 becomes 499 cents, then "4" and the digits 9 and 9. The rest is written digit by digit
    // so that 5.05 keeps its zero.
    std::string text = "$ " + std::string(buffer, error == std::errc() ? end : buffer);
    const long rest = std::labs(cents % 100);
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

std::string IAPItem::FindIcon(const std::vector<std::string>& icons, const std::string& iconName) {
    std::string found;
    for (const std::string& icon : icons) {
        const std::size_t slash = icon.find_last_of('/');
        // A path without a slash is compared whole.
        if (icon.substr(slash == std::string::npos ? 0 : slash + 1) == iconName) found = icon;
    }
    return found;
}

void IAPItem::Init(const Product& pro, ClickAction click, const std::string& icon) {
    productId = pro.ID();
    ProductName = pro.ProductName();
    Amount = pro.Amount();
    clickAction = std::move(click);
    // Each Init adds another listener, so a row is meant to be initialised once. A product no
    // longer listed makes the press do nothing.
    if (btnClick)
        btnClick->OnClick().AddListener([this] {
            if (Product* product = ProductModel::Instance().GetListByID(productId); product && clickAction)
                clickAction(*product, ProductName, Amount);
        });
    if (imgIcon && !icon.empty()) imgIcon->SetSprite(icon);
    if (txtPrice) txtPrice->SetText(PriceText(pro.Amount()));
    // For other receive types the template's own text stays.
    if (txtDiamond && pro.ReceiveType() == ReceiveType::Diamond)
        txtDiamond->SetText(std::to_string(pro.Diamond_ReceiveNum()));
    if (txtDiscount) {
        // The text's parent is switched, so the whole label disappears when there is no discount.
        engine::SceneObject* label = txtDiscount->GetSceneObject().Parent();
        if (label) label->SetActive(!pro.Discount().empty());
        txtDiscount->SetText(pro.Discount());
    }
}

}  // namespace armory
