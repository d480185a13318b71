#pragma once

#include "platform/scene/component.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"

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

/// Names the offer that the buttons on and below its object sell.
struct ShopItem : Component {
    explicit ShopItem(ShopDiamondPurchases offer) : offer(offer), itemCost(diamondOffer(offer).price) {}
    ShopDiamondPurchases offer;
    int itemCost;
};

} // namespace quorrin
