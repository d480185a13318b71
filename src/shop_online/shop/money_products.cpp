/*
 * Looks up products in the moneyProducts table and hands the whole table to the store as a
 * catalogue.
 */
#include "shop_online/shop/money_products.hpp"

#include "core/texts/script_texts.hpp"
#include "platform/services/store.hpp"

namespace quorrin {

const MoneyProduct* findMoneyProduct(std::string_view id) {
    for (const MoneyProduct& product : moneyProducts)
        if (product.id == id) return &product;
    return nullptr;
}

// The id yields the other names: "d650" gets the text "ProductName_d650" and the picture
// "shop/products/d650".
void requestMoneyProducts() {
    std::vector<StoreListing> listings;
    for (const MoneyProduct& product : moneyProducts) {
        const std::string id = product.id;
        listings.push_back(
            {id, ScriptTexts::Localize("ProductName_" + id), "shop/products/" + id, product.nominalCents});
    }
    service<Store>().requestCatalogue(listings);
}

} // namespace quorrin
