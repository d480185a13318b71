#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// A continent, each with its own cash and super candies: Location1 is chocolate, Location2 ice cream.
enum class Location { Location1 = 1, Location2 = 2, Location3 = 3, UnknownLocation = 4 };

/// The continent of a scene id ("B2", "Icecream_City"). Every id that is not known counts as chocolate.
Location locationOf(std::string_view sceneId);
/// The enumerator's own name.
std::string toString(Location location);

} // namespace quorrin
