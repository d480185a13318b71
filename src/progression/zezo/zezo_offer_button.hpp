#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "ZezoOffer": Zezo in his balloon with the offer's picture and a countdown, 200 x 440, for the production HUD to
/// place. It starts hidden; ZezoBonusController brings it in.
Layout zezoOfferButton();

} // namespace quorrin
