#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// The inventory, and the tiles that its two grids grow by.
Layout boosterScene();
Layout activeBoostTile(int index);
Layout ownedBoostTile(int index);

// The boosts that a video buys.
Layout boostScene();
Layout cityBoostScene();
Layout continentBoostScene();

} // namespace quorrin
