#pragma once

#include "platform/scene/component.hpp"
#include "shop_online/offers/diamond_offers.hpp"

namespace quorrin {

/// Names the offer that the buttons on and below its object sell.
struct ShopItem : Component {
    explicit ShopItem(ShopDiamondPurchases offer) : offer(offer), itemCost(diamondOffer(offer).price) {}
    ShopDiamondPurchases offer;
    int itemCost;
};

} // namespace quorrin
