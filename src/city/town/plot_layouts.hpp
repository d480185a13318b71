#pragma once

#include "city/buildings/building_tables.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// Puts a building, or anything else drawn with the city's ground line, on this point of its parent.
Layout standing(const Layout& thing, Vec2 foot);
/// Lets walkers pass behind and in front of something that never moves.
Layout sortedByDepth(const Layout& thing);

/// "Houses", "FoodStations", "Entertainments" or "SpecialBuildings": the group's controller and its buildings.
/// Each building has "Picture", "LockedPanel" and "AnimationPanel", and all but houses a hidden "VovuvAnimations".
Layout buildingGroup(BuildingTypes kind, Location location);

/// "NameText": a sign in front of its parent.
Layout namePlate(const std::string& textKey);

/// "LockedPanel": a padlock, "Lock", with its parent's name, over the buttons that buy it.
Layout lockedPanel(const std::string& nameKey, const Layouts& buttons);
/// A button of that panel. Its label is "AmountText".
Layout unlockButton(std::string name, std::string currencyIcon);

} // namespace quorrin
