#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "CardScene".
Layout cardScene();

// Its cards, blank: each has "CardImage", "Name", "Typ" and "Anzahl".
Layout largeRevealedCard();
Layout gridRevealedCard();

} // namespace quorrin
