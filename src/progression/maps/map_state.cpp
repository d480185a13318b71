/*
 * Reads and writes the picked continent in the state of the run; without a pick, the player's
 * current location is shown.
 */
#include "progression/maps/map_state.hpp"

#include "core/state/game_manager.hpp"
#include "platform/scene/run_state.hpp"

namespace quorrin {

Location MapState::locationToShowOnMap() {
    return runState<MapState>().picked.value_or(GameManager::getCurrentLocation());
}

void MapState::pickOnWorldMap(Location location) {
    runState<MapState>().picked = location;
}

} // namespace quorrin
