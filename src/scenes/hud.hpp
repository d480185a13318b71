#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

// "Canvas_GUI": the bars and counters over a scene, and the SpawnObjects that sends rewards flying to them.
Layout productionHud();
Layout cityHud(Location location);

} // namespace quorrin
