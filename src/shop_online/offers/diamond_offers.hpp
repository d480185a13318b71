#pragma once

#include "shop_online/statistics/diamond_reasons.hpp"

#include <string>

namespace quorrin {

/// What the shop offers for diamonds. X50Boost, X1000Boost and the two skill points have no button.
enum class ShopDiamondPurchases {
    WoodenChest,
    RareChest,
    GoldenChest,
    LegendaryChest,
    X2Boost,
    X4Boost,
    X5Boost,
    X10Boost,
    X20Boost,
    X50Boost,
    X100Boost,
    X1000Boost,
    H4InstantCash,
    D1InstantCash,
    D3InstantCash,
    H4InstantCandy,
    D1InstantCandy,
    D3InstantCandy,
    ChocoSkillPoint,
    IceSkillPoint,
    FreeIC,
};

/// An offer's looks and terms.
struct DiamondOffer {
    const char* nameKey;
    const char* picture;
    int price;
    /// What the spending is reported as.
    ShopItemsForDiamonds item;
    /// The chest dialog has names of its own for the chests.
    const char* chestNameKey = nameKey;
};

const DiamondOffer& diamondOffer(ShopDiamondPurchases offer);
/// Cash and super candies look as they do on the continent that the player is on.
std::string getItemSpriteFromEnum(ShopDiamondPurchases offer);
/// The ice-cream continent's version of a picture, named with "Ice" after the chocolate one, while the player is there.
std::string onThisContinent(std::string sprite);

} // namespace quorrin
