#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// A continent, each with its own cash and super candies: Location1 is chocolate, Location2 ice cream.
enum class Location { Location1 = 1, Location2 = 2, Location3 = 3, UnknownLocation = 4 };

/// The continent of a scene id ("B2", "Icecream_City"). Every id that is not known counts as chocolate.
Location locationOf(std::string_view sceneId);
/// Whether a scene name or id is a city's ("Choclate_City", "Icecream_City", or the short id "City"). Every other
/// scene the player stands in is a production scene.
bool isCityName(std::string_view sceneNameOrId);
/// The enumerator's own name.
std::string toString(Location location);

} // namespace quorrin
