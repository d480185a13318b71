#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

// "Canvas_GUI": the bars and buttons over a scene, and the SpawnObjects that sends rewards flying to its counters.
Layout productionHud(Location location);
Layout cityHud(Location location);

} // namespace quorrin
