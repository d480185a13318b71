#pragma once

#include "core/state/location.hpp"
#include "platform/graphics/geometry.hpp"

#include <array>

namespace quorrin {

/// A production scene, and the centre of its landmark on the continent's picture.
struct MapPlace {
    const char* sceneId;
    Vec2 centre;
};

/// What the maps know of a continent.
struct Continent {
    Location location;
    const char* nameKey;
    const char* cityName;
    const char* cityNameKey;
    Vec2 cityCentre;
    // Sprites.
    const char* coin;
    const char* stackedCoins;
    const char* idleCash;
    /// In the order in which they are unlocked.
    std::array<MapPlace, 5> places;
};

/// Any location but the ice-cream continent gives the chocolate one.
const Continent& continentAt(Location location);
/// "Camp Choc" for "A1".
std::string displayNameOf(const std::string& sceneId);
/// The sprite of a production scene or a city.
std::string landmarkOf(const std::string& sceneId);

} // namespace quorrin
