#pragma once

#include "core/state/location.hpp"

#include <optional>

namespace quorrin {

/// Which continent the map shows: the player's own, until one is picked on the world map.
class MapState {
public:
    static Location locationToShowOnMap();
    /// Holds for the rest of the run.
    static void pickOnWorldMap(Location location);

private:
    std::optional<Location> picked;
};

} // namespace quorrin
