/*
 * Holds the fixed look of the offers in one table and picks a boost from a scene's figures. Name,
 * icon and amount text come straight from the row with the offer's number, while a name is turned
 * back into an offer by a search. Nothing here keeps state.
 */
#include "progression/zezo/zezo_offer.hpp"

#include "core/state/cash_icon.hpp"

#include <algorithm>

namespace quorrin {
namespace {

struct OfferLook {
    const char* name;
    const char* icon;
    const char* amount = "";
};

// Rows follow the order of ZezoOffer, since lookOf() takes the enum's number as index.
constexpr OfferLook offers[zezoOfferCount] = {
    {"Cash", "icons/coin"},
    {"PowerUp", "boosts/x4"},
    {"PowerUp2", "boosts/x50"},
    {"Diamonds", "icons/diamond"},
    {"Chest", "collectibles/chests/Rare-closed"},
    {"Card", "icons/card"},
    {"TrainBoost", "icons/train", "x1000"},
    {"ShipBoost", "icons/ship", "x1000"},
    {"FloorBoost", "icons/candyHouse", "x10"},
};

/// So many loads waiting make a backlog.
constexpr double backlogLoads = 100;
/// Floors that earn less than this share of the slower carrier lag behind.
constexpr double laggingShare = 0.65;

const OfferLook& lookOf(ZezoOffer offer) {
    return offers[static_cast<int>(offer)];
}

} // namespace

const char* bonusName(ZezoOffer offer) {
    return lookOf(offer).name;
}

std::optional<ZezoOffer> zezoOfferNamed(std::string_view name) {
    for (int id = 0; id < zezoOfferCount; ++id)
        if (name == offers[id].name) return static_cast<ZezoOffer>(id);
    return std::nullopt;
}

const char* offerIcon(ZezoOffer offer, Location location) {
    return offer == ZezoOffer::Cash ? cashIconOf(location) : lookOf(offer).icon;
}

const char* offerAmountText(ZezoOffer offer) {
    return lookOf(offer).amount;
}

std::optional<ZezoOffer> calculateProductionDifferences(const ProductionFigures& scene) {
    // Ships are tested first, so they win when both backlogs exist. With a shipCapacity of 5,
    // moneyAtStation must exceed 500.
    if (scene.moneyAtStation > backlogLoads * scene.shipCapacity) return ZezoOffer::ShipBoost;
    if (scene.moneyInBuckets > backlogLoads * scene.trainCapacity) return ZezoOffer::TrainBoost;
    const auto [slower, faster] = std::minmax(scene.shipIdleCash, scene.trainIdleCash);
    // Ship 100, train 200 and floors 60 give a FloorBoost, as 60 is under 0.65 * 100 = 65; floors
    // at 70 give none.
    if (faster > slower && scene.floorsIdleCash < laggingShare * slower) return ZezoOffer::FloorBoost;
    return std::nullopt;
}

} // namespace quorrin
