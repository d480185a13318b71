/*
 * Holds the table of what each money product gives: diamonds, boosts, a chest, and the functions
 * that read and set its ownership. findProductContent returns a row by its id, and a row's boosts
 * reach the inventory one at a time through addToInventory. The ids are the same as those in
 * moneyProducts, so a product added there needs a row here too, or its lookup gives null.
 */
#include "shop_online/shop/product_contents.hpp"

#include "progression/boosts/boost_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

namespace quorrin {
namespace {

using Items = ShopItemsManager;
using namespace shopSeconds;

// An entry stands for one boost, so the repeated "1d2x" means two of them.
constexpr ShopBoost welcomeBoosts[] = {
    {"12h5x", 5, 12 * hour}, {"1h10x", 10, hour}, {"1d2x", 2, day}, {"1d2x", 2, day}};
constexpr ShopBoost chocolateBoosts[] = {{"10m100x", 100, 10 * minute}, {"1h10x", 10, hour}, {"12h5x", 5, 12 * hour}};
// The length comes from the third value and is not read out of the name: 30 * minute is 30 * 60 =
// 1800 seconds.
constexpr ShopBoost boostPackBoosts[] = {
    {"30m50x", 50, 30 * minute}, {"3d4x", 4, 4 * day},          {"7d5x", 5, 5 * day},      {"4h10x", 10, 4 * hour},
    {"12h20x", 20, 12 * hour},   {"10m100x", 100, 10 * minute}, {"1m1000x", 1000, minute},
};

// clang-format off
constexpr ProductContent contents[] = {
    {.id = "d650", .diamonds = 1'300, .rewardName = "diamonds650"},
    {.id = "d1400", .diamonds = 2'800, .rewardName = "diamonds1400"},
    {.id = "d3000", .diamonds = 6'000, .rewardName = "diamonds3000"},
    {.id = "d8000", .diamonds = 16'000, .rewardName = "diamonds8000"},
    {.id = "d17000", .diamonds = 34'000, .rewardName = "diamonds17000"},
    {.id = "dpack", .diamonds = 900,
     .isOwned = Items::getOneTimeOffer, .setOwned = Items::setOneTimeOffer, .rewardName = "diamondspack"},
    {.id = "removeads", .isOwned = Items::getRemoveAds, .setOwned = Items::setRemoveAds,
     .picture = 4, .shownAmount = 4, .textKey = "RemoveAds"},
    {.id = "blockaderemover", .isOwned = Items::getBlockadeRemover, .setOwned = Items::setBlockadeRemover,
     .picture = 0, .textKey = "BlockadeRemover"},
    {.id = "doubleincome", .isOwned = Items::getAllTimeCashBoost, .setOwned = Items::setAllTimeCashBoost,
     .picture = 6, .textKey = "DoubleIncome"},
    {.id = "doubleofflineincome", .isOwned = Items::getAllTimeIdleCashBoost, .setOwned = Items::setAllTimeIdleCashBoost,
     .picture = 3, .textKey = "DoubleIncome"},
    {.id = "tripplecityincome", .isOwned = Items::getAllTimeCityBoost, .setOwned = Items::setAllTimeCityBoost,
     .picture = 3, .textKey = "DoubleIncome"},
    {.id = "welcomepackage", .diamonds = 1'000, .boosts = welcomeBoosts, .legendaryChest = true,
     .isOwned = Items::getWelcomePackage, .setOwned = Items::setWelcomePackage,
     .picture = 2, .textKey = "WelcomePackage"},
    {.id = "chocolatepack", .diamonds = 2'400, .boosts = chocolateBoosts, .legendaryChest = true,
     .isOwned = Items::getChocolatePackage, .setOwned = Items::setChocolatePackage,
     .picture = 5, .fixedText = "Chocolate Package"},
    {.id = "boostpack", .boosts = boostPackBoosts,
     .isOwned = Items::getBoostPackage, .setOwned = Items::setBoostPackage,
     .picture = 1, .textKey = "BoostPackage"},
};
// clang-format on

} // namespace

// The inventory takes the length as a float. The longest boost here, five days or 432000 seconds,
// is still held exactly.
void ShopBoost::addToInventory() const {
    BoostManager::getInstance().addBoostToList(BoostInfo(name, 1, factor, static_cast<float>(seconds)));
}

// The pointer leads into a constant table and stays valid for the whole run. Check isOwned and
// setOwned before calling them, since the plain diamond rows leave both null.
const ProductContent* findProductContent(std::string_view id) {
    for (const ProductContent& content : contents)
        if (content.id == id) return &content;
    return nullptr;
}

} // namespace quorrin
