#pragma once

namespace quorrin {

/// The products that are sold for real money. The numbers are saved and uploaded.
enum class ShopItemsForMoney {
    CHOCOLATE_PACKAGE,
    WELCOME_PACKAGE,
    BOOST_PACKAGE,
    REMOVE_ALL_ADS,
    DOUBLE_INCOME_FOREVER,
    DOUBLE_OFFLINE_INCOME,
    TRIPLE_CITY_INCOME,
    REMOVE_ALL_BLOCKADES,
    ONE_TIME_OFFER,
    BOX_OF_DIAMONDS,
    BASKET_OF_DIAMONDS,
    BUCKET_OF_DIAMONDS,
    SUNDAE_OF_DIAMONDS,
    CART_OF_DIAMONDS,
};

} // namespace quorrin
