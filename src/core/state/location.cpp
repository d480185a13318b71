/*
 * Sorts scenes into continents by comparing the whole id with two fixed lists.
 */
#include "core/state/location.hpp"

#include "platform/text/strings.hpp"

#include <algorithm>

namespace quorrin {

Location locationOf(std::string_view sceneId) {
    static constexpr std::string_view iceCream[] = {"A2", "B2", "D2", "E2", "F2", "Icecream_City"};
    static constexpr std::string_view third[] = {"A3", "B3", "C3", "D3", "E3"};
    if (std::ranges::count(iceCream, sceneId)) return Location::Location2;
    if (std::ranges::count(third, sceneId)) return Location::Location3;
    // The fallback also takes ids close to a listed one: "City" and "b2" both end here, since
    // matching is exact and case-sensitive.
    return Location::Location1;
}

bool isCityName(std::string_view sceneNameOrId) {
    return contains(sceneNameOrId, "City");
}

std::string toString(Location location) {
    // UnknownLocation is 4, so it falls outside this range and gets its own name instead of
    // "Location4".
    const bool isContinent = location >= Location::Location1 && location <= Location::Location3;
    return isContinent ? "Location" + std::to_string(static_cast<int>(location)) : "UnknownLocation";
}

} // namespace quorrin
