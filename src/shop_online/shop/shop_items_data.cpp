#include "shop_online/shop/shop_items_data.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {

void ShopItemsData::describe(Fields& f) {
    f("welcomePackage", welcomePackage);
    f("chocolatePackage", chocolatePackage);
    f("boostPackage", boostPackage);
    f("diamondPackage", diamondPackage);
    f("allTimeIdleCashBoost", allTimeIdleCashBoost);
    f("allTimeCashBoost", allTimeCashBoost);
    f("removeAds", removeAds);
    f("blockadeRemover", blockadeRemover);
    f("oneTimeOffer", oneTimeOffer);
    f("boxOfDiamonds", boxOfDiamonds);
    f("basketOfDiamonds", basketOfDiamonds);
    f("bucketOfDiamonds", bucketOfDiamonds);
    f("sundaeOfDiamonds", sundaeOfDiamonds);
    f("carOfDiamonds", carOfDiamonds);
    f("freeGift", freeGift);
    f("allTimeCityBoost", allTimeCityBoost);
}

} // namespace quorrin
