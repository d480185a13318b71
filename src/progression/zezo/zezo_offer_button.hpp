#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// "ZezoOffer": Zezo in his balloon with the offer's picture and a countdown, 200 x 440, for the production HUD to
/// place. It starts hidden; ZezoBonusController brings it in.
Layout zezoOfferButton();

/// "CityZezoOffer": Zezo in his balloon over a sign, for a city's right edge. CityZezoBoost brings him in.
Layout cityZezoOffer(Location location);

} // namespace quorrin
