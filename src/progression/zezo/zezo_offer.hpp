#pragma once

#include "core/state/location.hpp"

#include <optional>
#include <string_view>

namespace quorrin {

/// What Zezo can offer. The numbers are the item ids of the ranking service.
enum class ZezoOffer { Cash, PowerUp, PowerUp2, Diamonds, Chest, Card, TrainBoost, ShipBoost, FloorBoost };
inline constexpr int zezoOfferCount = 9;

/// The name under which an offer stands in the preference "Bonus" and in the statistics.
const char* bonusName(ZezoOffer offer);
std::optional<ZezoOffer> zezoOfferNamed(std::string_view name);
const char* offerIcon(ZezoOffer offer, Location location);
/// "x1000" or "x10" for a production boost, else empty.
const char* offerAmountText(ZezoOffer offer);

/// What Zezo sees of a production scene when he picks an offer himself.
struct ProductionFigures {
    double moneyAtStation = 0;
    double shipCapacity = 0;
    double moneyInBuckets = 0;
    double trainCapacity = 0;
    double shipIdleCash = 0;
    double trainIdleCash = 0;
    double floorsIdleCash = 0;
};

/// The boost for the link that holds the scene back, if one clearly does.
std::optional<ZezoOffer> calculateProductionDifferences(const ProductionFigures& scene);

} // namespace quorrin
