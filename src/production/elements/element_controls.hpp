#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

// The objects through which the player works an element. IdleBase finds and binds them; the scene places them.

/// "LevelButton", a floor's way to the level dialog: an invisible button to lay over the house. The station and
/// the harbour are buttons themselves.
Layout levelButton();
/// "LevelUpPossible", 96 x 96: the arrow that hops on a building while its next level is affordable.
Layout levelUpMark();
/// "LevelFastButton", 290 x 170: level, price and the way to the next boost level. A press buys.
Layout levelFastButton();
/// "FloorManager", "CarManager" or "ShipManager", 220 x 240: the manager on a podium, with the effect's button.
Layout managerSeat(std::string name);

} // namespace quorrin
