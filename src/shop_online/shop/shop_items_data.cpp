/*
 * Describes the file of owned products field by field, then bounds the purchase counts. Flags and
 * counts are paired with their keys by hand, so a new member of ShopItemsData is not stored until
 * it gets a line here.
 */
#include "shop_online/shop/shop_items_data.hpp"

#include "platform/storage/fields.hpp"

#include <climits>

namespace quorrin {

void ShopItemsData::describe(Fields& f) {
    if (!f.always({"removeAds"})) return;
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
    // The key is part of the file format and has to keep this spelling, although the enum says
    // CART.
    f("carOfDiamonds", carOfDiamonds);
    f("freeGift", freeGift);
    f("allTimeCityBoost", allTimeCityBoost);
    // Counts of purchases, which no sound file has below zero.
    f.keepWithin("boxOfDiamonds", boxOfDiamonds, 0, INT_MAX);
    // The bounds come after the fields above, so they apply to values already read; INT_MAX leaves
    // the top open.
    f.keepWithin("basketOfDiamonds", basketOfDiamonds, 0, INT_MAX);
    f.keepWithin("bucketOfDiamonds", bucketOfDiamonds, 0, INT_MAX);
    f.keepWithin("sundaeOfDiamonds", sundaeOfDiamonds, 0, INT_MAX);
    f.keepWithin("carOfDiamonds", carOfDiamonds, 0, INT_MAX);
}

} // namespace quorrin
