/*
 * Holds the terms of the diamond offers in one table indexed by the enum value, and picks the
 * picture for the player's continent. The dialogs, which show an offer, and the sections, which
 * charge for it, read the same row.
 */
#include "shop_online/offers/diamond_offers.hpp"

#include "core/state/game_manager.hpp"

namespace quorrin {
namespace {

using enum ShopItemsForDiamonds;

/// In the order of ShopDiamondPurchases.
constexpr DiamondOffer offers[] = {
    {"WoodenChest", "collectibles/chests/Common-closed", 50, COMMON_CHEST},
    {"RareChest", "collectibles/chests/Rare-closed", 150, RARE_CHEST, "IronChest"},
    {"EpicChest", "collectibles/chests/Epic-closed", 500, EPIC_CHEST, "GoldChest"},
    {"Legendary", "collectibles/chests/Legendary-closed", 850, LEGENDARY_CHEST, "LegendaryChest"},
    {"2x1d", "boosts/x2", 50, d1_2x_POWER_UP},
    {"4x3d", "boosts/x4", 550, d3_4x_POWER_UP},
    {"5x7d", "boosts/x5", 800, d7_5x_POWER_UP},
    {"10x4h", "boosts/x10", 550, h4_10x_POWER_UP},
    {"20x12h", "boosts/x20", 900, h12_20x_POWER_UP},
    {"2x1d", "boosts/x50", 50, d1_2x_POWER_UP},
    {"100x10m", "boosts/x100", 750, m10_100x_POWER_UP},
    {"2x1d", "boosts/x1000", 50, d1_2x_POWER_UP},
    {"TimeTravel4h", "shop/offers/cash1", 200, h4_CASH},
    {"TimeTravel1d", "shop/offers/cash2", 900, d1_CASH},
    {"TimeTravel3d", "shop/offers/cash3", 1'700, d3_CASH},
    {"TimeTravel4h", "shop/offers/candy1", 100, h4_SUPER_CANDY},
    {"TimeTravel1d", "shop/offers/candy2", 500, d1_SUPER_CANDY},
    {"TimeTravel3d", "shop/offers/candy3", 1'075, d3_SUPER_CANDY},
    {"ChocoSkillPoint", "shop/offers/skillPoints", 100, h4_SUPER_CANDY},
    {"IceSkillPoint", "shop/offers/skillPointsIce", 100, h4_SUPER_CANDY},
    {"TimeTravel4h", "shop/offers/cash1", 0, h4_CASH},
};
// FreeIC must stay the last offer for this to count the rows. It catches a missing row, not two
// swapped ones.
static_assert(std::size(offers) == static_cast<std::size_t>(ShopDiamondPurchases::FreeIC) + 1);

} // namespace

const DiamondOffer& diamondOffer(ShopDiamondPurchases offer) {
    return offers[static_cast<std::size_t>(offer)];
}

std::string getItemSpriteFromEnum(ShopDiamondPurchases offer) {
    using enum ShopDiamondPurchases;
    // The range relies on the six cash and candy offers standing together in the enum; FreeIC sits
    // at its end and is tested by itself.
    const bool isCurrency = (offer >= H4InstantCash && offer <= D3InstantCandy) || offer == FreeIC;
    const std::string picture = diamondOffer(offer).picture;
    return isCurrency ? onThisContinent(picture) : picture;
}

// In Location2 "shop/offers/cash1" becomes "shop/offers/cash1Ice"; elsewhere the name comes back
// unchanged.
std::string onThisContinent(std::string sprite) {
    return GameManager::getCurrentLocation() == Location::Location2 ? sprite + "Ice" : sprite;
}

} // namespace quorrin
