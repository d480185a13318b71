#pragma once

#include "core/state/game_manager.hpp"

#include <optional>

namespace quorrin {

/// Which continent the map shows: the player's own, until one is picked on the world map.
class MapState {
public:
    static Location locationToShowOnMap() {
        return runState<MapState>().picked.value_or(GameManager::getCurrentLocation());
    }
    /// Holds for the rest of the run.
    static void pickOnWorldMap(Location location) { runState<MapState>().picked = location; }

private:
    std::optional<Location> picked;
};

} // namespace quorrin
