#pragma once

#include <optional>
#include <string_view>

namespace quorrin {

/// What Zezo can offer. The numbers are the item ids of the ranking service.
enum class ZezoOffer { Cash, PowerUp, PowerUp2, Diamonds, Chest, Card, TrainBoost, ShipBoost, FloorBoost };
inline constexpr int zezoOfferCount = 9;

/// The name under which an offer stands in the preference "Bonus" and in the statistics.
const char* bonusName(ZezoOffer offer);
std::optional<ZezoOffer> zezoOfferNamed(std::string_view name);

} // namespace quorrin
