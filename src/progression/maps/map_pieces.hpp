#pragma once

#include "platform/widgets/label.hpp"

namespace quorrin {

// What the continent map and the world map share.

/// A place's name, "Name", on a cream plate.
Layout mapPlate(Caption caption, float width, float textSize);
/// "YouAreHere": the pin over the place that the player has come from.
Layout hereMarker();
Layout sailingShip(float width);
/// Clouds that cross the whole canvas at these heights.
Layout passingClouds(const std::vector<float>& heights);
/// "Cash", with "BankText".
Layout mapCashCounter();
/// The hidden "Dialog". Its frame is "unlockPanel", with the title "LocationHeader" and a "CloseButton".
Layout unlockDialog(Caption title, Layouts content);
/// A band with "CoinImage" and "money_needed".
Layout unlockPrice();

} // namespace quorrin
