#pragma once

#include "shop_online/shop/shop_items_for_money.hpp"

#include <string_view>

namespace quorrin {

/// A product that is sold for real money.
struct MoneyProduct {
    /// The store's name for it, and the name of its picture in shop/products.
    const char* id;
    /// Its name in the attribution events.
    const char* sku;
    ShopItemsForMoney item;
    int nominalCents;
};

inline constexpr MoneyProduct moneyProducts[] = {
    {"d650", "diamonds650", ShopItemsForMoney::BOX_OF_DIAMONDS, 499},
    {"d1400", "diamonds1400", ShopItemsForMoney::BASKET_OF_DIAMONDS, 999},
    {"d3000", "diamonds3000", ShopItemsForMoney::BUCKET_OF_DIAMONDS, 1999},
    {"d8000", "diamonds8000", ShopItemsForMoney::SUNDAE_OF_DIAMONDS, 4999},
    {"d17000", "diamonds17000", ShopItemsForMoney::CART_OF_DIAMONDS, 9999},
    {"dpack", "dpack", ShopItemsForMoney::ONE_TIME_OFFER, 199},
    {"removeads", "removeads", ShopItemsForMoney::REMOVE_ALL_ADS, 799},
    {"blockaderemover", "blockaderemover", ShopItemsForMoney::REMOVE_ALL_BLOCKADES, 599},
    {"doubleincome", "doubleincome", ShopItemsForMoney::DOUBLE_INCOME_FOREVER, 999},
    {"doubleofflineincome", "doubleofflineincome", ShopItemsForMoney::DOUBLE_OFFLINE_INCOME, 699},
    {"tripplecityincome", "tripplecityincome", ShopItemsForMoney::TRIPLE_CITY_INCOME, 699},
    {"welcomepackage", "welcomepackage", ShopItemsForMoney::WELCOME_PACKAGE, 499},
    {"chocolatepack", "chocolatepack", ShopItemsForMoney::CHOCOLATE_PACKAGE, 999},
    {"boostpack", "boostpack", ShopItemsForMoney::BOOST_PACKAGE, 1299},
};

/// Null for an id that names no product.
const MoneyProduct* findMoneyProduct(std::string_view id);
/// Announces the products to the store, which then has their prices.
void requestMoneyProducts();

} // namespace quorrin
